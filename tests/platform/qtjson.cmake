melodrix_add_test(test_qtjson LABEL platform
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_qtjson.cpp
  LIBS melodrix_qtjson GTest::gtest_main)
