melodrix_add_test(test_decodemodule LABEL platform
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_decodemodule.cpp
  LIBS melodrix_convert ${CMAKE_DL_LIBS} melodrix_test_main)
target_compile_definitions(test_decodemodule PRIVATE
  MELODRIX_PROGRAM_FILE="$<TARGET_FILE:melodrix>"
  TWINSEEK_FILE="$<TARGET_FILE:twinseek>"
  LIBRARYBRIDGE_FILE="$<TARGET_FILE:librarybridge>"
  DECODE_MODULE_FILE="$<TARGET_FILE:melodrix_decode>"
  AUDIO_MODULE_FILE="$<TARGET_FILE:melodrix_audio>"
  NET_MODULE_FILE="$<TARGET_FILE:melodrix_net>")
add_dependencies(test_decodemodule melodrix twinseek librarybridge)

# Built into a folder of its own, where no module lies beside it or in ../lib.
melodrix_add_test(test_decode_missing LABEL platform
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_decode_missing.cpp
  LIBS melodrix_acrextract melodrix_audioqueue melodrix_engine melodrix_convert melodrix_update
    melodrix_test_main)
set_target_properties(test_decode_missing PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/nomodule/bin")
