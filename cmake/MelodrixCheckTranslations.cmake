# CTest check of the translation files (cmake -P). For every lupdate project registered by
# melodrix_add_translations:
#  - every message of each .ts file has a finished translation (no type="unfinished"), and none
#    is left as vanished or obsolete;
#  - the .ts files are current: lupdate over the current sources, run on copies, changes nothing.
# Inputs: LUPDATE, GENERATOR (Qt's GenerateLUpdateProject.cmake), PROJECTS and OPTIONS ("|"
# between items), WORK_DIR.

string(REPLACE "|" ";" PROJECTS "${PROJECTS}")
string(REPLACE "|" ";" OPTIONS "${OPTIONS}")
set(failures "")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(index 0)
foreach(project IN LISTS PROJECTS)
  if(NOT EXISTS "${project}")
    list(APPEND failures "lupdate project ${project} missing: run the configure step again")
    continue()
  endif()
  math(EXPR index "${index} + 1")
  set(dir "${WORK_DIR}/${index}")
  file(MAKE_DIRECTORY "${dir}")

  # The same project file the <target>_lupdate target uses.
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${project}" "-DOUT_FILE=${dir}/project.json"
    -P "${GENERATOR}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(APPEND failures "cannot make the lupdate project of ${project}")
    continue()
  endif()
  unset(lupdate_translations)
  include("${project}")

  set(copies "")
  foreach(ts IN LISTS lupdate_translations)
    get_filename_component(name "${ts}" NAME)
    if(NOT EXISTS "${ts}")
      list(APPEND failures "${name}: missing")
      continue()
    endif()
    file(READ "${ts}" text)
    foreach(kind unfinished vanished obsolete)
      string(REGEX MATCHALL "type=\"${kind}\"" hits "${text}")
      list(LENGTH hits count)
      if(count GREATER 0)
        list(APPEND failures "${name}: ${count} ${kind} message(s)")
      endif()
    endforeach()
    file(COPY "${ts}" DESTINATION "${dir}")
    list(APPEND copies "${dir}/${name}")
  endforeach()
  if(NOT copies)
    continue()
  endif()

  execute_process(COMMAND "${LUPDATE}" -project "${dir}/project.json" ${OPTIONS} -ts ${copies}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    list(APPEND failures "lupdate failed on ${project}: ${out}${err}")
    continue()
  endif()
  foreach(ts IN LISTS lupdate_translations)
    get_filename_component(name "${ts}" NAME)
    if(EXISTS "${dir}/${name}")
      execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ts}" "${dir}/${name}"
        RESULT_VARIABLE different)
      if(NOT different EQUAL 0)
        list(APPEND failures "${name}: stale, the sources changed (build the _lupdate target and translate)")
      endif()
    endif()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Translation check failed:\n  ${text}")
endif()
list(LENGTH PROJECTS n)
message(STATUS "Translations of ${n} target(s) finished and current")
