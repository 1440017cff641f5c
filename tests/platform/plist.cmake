melodrix_add_test(test_plist LABEL platform
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_plist.cpp
  LIBS melodrix_plist GTest::gtest_main)
