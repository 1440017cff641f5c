melodrix_add_test(test_pausegate LABEL pausegate
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_pausegate.cpp
  LIBS melodrix_pausegate GTest::gtest_main)
