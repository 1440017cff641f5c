melodrix_add_test(test_codepage LABEL platform
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_codepage.cpp
  LIBS melodrix_codepage GTest::gtest_main)
