melodrix_add_test(test_playerscript LABEL platform
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_playerscript.cpp
  LIBS melodrix_playerscript LibXml2::LibXml2 GTest::gtest_main)
