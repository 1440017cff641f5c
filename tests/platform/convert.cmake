melodrix_add_test(test_convert LABEL platform
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_convert.cpp
  LIBS melodrix_convert GTest::gtest_main)
