add_executable(melodrix main.cpp)
target_link_libraries(melodrix PRIVATE Qt6::Core melodrix_bundle melodrix::options)
install(TARGETS melodrix RUNTIME DESTINATION bin)
