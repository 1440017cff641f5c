melodrix_add_test(test_regnow LABEL platform
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_regnow.cpp
  LIBS melodrix_regnow melodrix_plist GTest::gtest_main)
