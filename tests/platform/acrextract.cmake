melodrix_add_test(test_acrextract LABEL platform
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_acrextract.cpp
  LIBS melodrix_acrextract melodrix_test_main)
