# melodrix_add_test(<name> LABEL <component> SOURCES ... LIBS ... [ENVIRONMENT var=value ...]
#                   [FIXTURES_SETUP <fixture>] [FIXTURES_REQUIRED <fixture>...])
# One GoogleTest binary per behaviour area, registered with CTest under its component label.
# Tests never touch the real home: the support library gives each test its own HOME and XDG_*
# folders, and the environment below keeps Qt off any display and the sanitizers strict.
# What many tests need from a tool is made once by a setup test. A test starts a tool only through
# the support library's ChildProcess (posix_spawn), never QProcess: once a test process has
# started a child through QProcess the thread checker misses the starting thread's locks.
#  - fixture engine_audio: the audio templates (tests/engine/AudioTemplates.h), made by
#    test_engine_audio, found through MELODRIX_TEST_AUDIO_DIR;
#  - fixture test_pki: the test PKI (TestSupport.h sharedTestPki), made by test_make_pki, found
#    through MELODRIX_TEST_PKI_DIR.
set(MELODRIX_TEST_PKI_DIR "${CMAKE_BINARY_DIR}/tests/pki")
set(MELODRIX_TEST_AUDIO_BUILD_DIR "${CMAKE_BINARY_DIR}/tests/engine/audio")
# The sanitizers' settings of every test (also of a test added with add_test).
set(MELODRIX_SANITIZER_ENVIRONMENT
    # This compiler's leak checker can record a nonsense dynamic-TLS range for a thread once a
    # library with thread-locals is loaded late, and its tracer then crashes at exit; dynamic TLS
    # is not followed instead (it can only add reports, never hide a leak).
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    # Qt, glib, OpenSSL and libcurl are not instrumented: their own locks are invisible to the
    # checker, so the memcpy/realloc they make through its interceptors (Qt's posted-event list
    # grown by a worker's queued call, a finished QThread's wait condition) would be reported as
    # races. Their accesses are ignored; their pthread synchronisation and all of ours still count.
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp")

function(melodrix_add_test name)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT;FIXTURES_SETUP"
    "SOURCES;LIBS;ENVIRONMENT;FIXTURES_REQUIRED" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} melodrix_test_support GTest::gtest GTest::gmock
    melodrix::options)
  set(_env
    "QT_QPA_PLATFORM=offscreen"
    "MELODRIX_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    "MELODRIX_TESTDATA_DIR=${PROJECT_SOURCE_DIR}/tests/data"
    ${MELODRIX_SANITIZER_ENVIRONMENT}
    ${T_ENVIRONMENT})
  if("test_pki" IN_LIST T_FIXTURES_REQUIRED)
    list(APPEND _env "MELODRIX_TEST_PKI_DIR=${MELODRIX_TEST_PKI_DIR}")
  endif()
  if("engine_audio" IN_LIST T_FIXTURES_REQUIRED)
    list(APPEND _env "MELODRIX_TEST_AUDIO_DIR=${MELODRIX_TEST_AUDIO_BUILD_DIR}")
  endif()
  set(_props LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT})
  if(T_FIXTURES_SETUP)
    list(APPEND _props FIXTURES_SETUP "${T_FIXTURES_SETUP}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_LIST ${name}_TESTS
    PROPERTIES ${_props})
  # gtest_discover_tests passes a list-valued property on as separate arguments (only the first
  # value would arrive), so the environment and the required fixtures are set by a script CTest
  # reads after the discovered tests.
  set(_script "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE "${_script}"
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${_env}]==]\n"
    "    FIXTURES_REQUIRED [==[${T_FIXTURES_REQUIRED}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_script}")
endfunction()

# melodrix_add_screenshot(<name> SOURCES ... [LIBS ...])
# A screenshot program (see tests/support/Screenshot.h) that renders one window in every
# language into ${build}/screenshots; tools/screenshots.sh builds and runs all of them.
function(melodrix_add_screenshot name)
  cmake_parse_arguments(S "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${S_SOURCES})
  target_link_libraries(${name} PRIVATE ${S_LIBS} melodrix_screenshot melodrix::options)
  add_dependencies(${name} melodrix_translations)
  set_property(GLOBAL APPEND PROPERTY MELODRIX_SCREENSHOT_PROGRAMS ${name})
  melodrix_defer_once(_melodrix_finish_screenshots)   # cmake/MelodrixTranslations.cmake
endfunction()

function(_melodrix_finish_screenshots)
  get_property(programs GLOBAL PROPERTY MELODRIX_SCREENSHOT_PROGRAMS)
  set(list "")
  foreach(p IN LISTS programs)
    string(APPEND list "$<TARGET_FILE:${p}>\n")
  endforeach()
  file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/screenshots.list" CONTENT "${list}")
  add_custom_target(screenshots DEPENDS ${programs} melodrix_contact_sheet melodrix_translations)
  # Every window in every language: a text wider than its place fails (see Screenshot.h).
  foreach(p IN LISTS programs)
    add_test(NAME ${p}_fit COMMAND ${p} "${CMAKE_BINARY_DIR}/fit-check")
    set_tests_properties(${p}_fit PROPERTIES LABELS fit TIMEOUT 300
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;MELODRIX_FIT_CHECK=1;${MELODRIX_SANITIZER_ENVIRONMENT}")
  endforeach()
endfunction()
