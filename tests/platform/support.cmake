melodrix_add_test(test_support LABEL support
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_support.cpp
  LIBS melodrix_test_main PkgConfig::TAGLIB)
