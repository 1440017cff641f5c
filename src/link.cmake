add_library(melodrix_link STATIC musiclink.cpp musiclink.h)
target_include_directories(melodrix_link PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(melodrix_link PUBLIC Qt6::Core melodrix_engine twinseek PRIVATE melodrix_config melodrix::options)
