# Online identification: the recognizer and its reply time-out guard (no widgets).
add_library(melodrix_recognition STATIC
  ACRrecognize.cpp ACRrecognize.h
  qnetworkreplytimeout.cpp qnetworkreplytimeout.h)
target_include_directories(melodrix_recognition PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(melodrix_recognition
  PUBLIC Qt6::Core Qt6::Network melodrix_services
  PRIVATE Qt6::Gui melodrix_acrextract melodrix_qtjson melodrix::options)
