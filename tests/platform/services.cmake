melodrix_add_test(test_services LABEL platform
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_services.cpp
  LIBS melodrix_services melodrix_test_main)
