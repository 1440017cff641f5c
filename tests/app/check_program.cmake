# cmake -DPROGRAM=<melodrix> -P check_program.cmake
# The program needs both shared libraries and finds them through its rpath: it starts (with no
# display it says so in words and ends with status 1, without a crash).
execute_process(COMMAND readelf -d "${PROGRAM}" OUTPUT_VARIABLE dyn RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${PROGRAM}")
endif()
foreach(lib liblibrarybridge.so libtwinseek.so)
  if(NOT dyn MATCHES "NEEDED[^\n]*\\[${lib}")
    message(FATAL_ERROR "${PROGRAM} does not link ${lib}")
  endif()
endforeach()
if(NOT dyn MATCHES "(RUNPATH|RPATH)")
  message(FATAL_ERROR "${PROGRAM} has no rpath")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=QT_QPA_PLATFORM --unset=DISPLAY
    --unset=WAYLAND_DISPLAY "${PROGRAM}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "${PROGRAM} exited with ${rc}: ${out}${err}")
endif()
string(FIND "${err}" "needs a graphical desktop" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no word on the missing display in:\n${out}${err}")
endif()
