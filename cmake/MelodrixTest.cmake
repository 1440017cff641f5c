# melodrix_add_test(<name> LABEL <component> SOURCES ... LIBS ...)
# One GoogleTest binary per behaviour area, registered with CTest under its component label.
# Tests never touch the real home: the support library gives each test its own HOME and XDG_*
# folders, and the environment below keeps Qt off any display and the sanitizers strict.
function(melodrix_add_test name)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} melodrix_test_support GTest::gtest GTest::gmock
    melodrix::options)
  set(_env
    "QT_QPA_PLATFORM=offscreen"
    "MELODRIX_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    "MELODRIX_TESTDATA_DIR=${PROJECT_SOURCE_DIR}/../shared/testdata"
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${_env}")
endfunction()
