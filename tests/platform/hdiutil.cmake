melodrix_add_test(test_hdiutil LABEL platform
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_hdiutil.cpp
  LIBS melodrix_hdiutil GTest::gtest_main)
