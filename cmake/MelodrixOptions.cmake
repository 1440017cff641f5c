# One INTERFACE target carries the language level, warnings and Qt strictness for every target.
add_library(melodrix_options INTERFACE)
add_library(melodrix::options ALIAS melodrix_options)
target_compile_features(melodrix_options INTERFACE cxx_std_20)
target_compile_options(melodrix_options INTERFACE
  -Wall -Wextra -Wshadow -Wnon-virtual-dtor
  $<$<CONFIG:Debug>:-O1>)
# No implicit text conversions: every QString <-> const char* / QByteArray step is written out.
target_compile_definitions(melodrix_options INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING QT_STRICT_ITERATORS)

if(MELODRIX_SANITIZE AND MELODRIX_TSAN)
  message(FATAL_ERROR "MELODRIX_SANITIZE and MELODRIX_TSAN cannot be combined")
endif()
if(MELODRIX_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${_san})
  add_link_options(-fsanitize=address,undefined)
endif()
if(MELODRIX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR MELODRIX_SANITIZE OR MELODRIX_TSAN)
    message(FATAL_ERROR "MELODRIX_FUZZ needs clang (CC=clang CXX=clang++) and no other sanitizer")
  endif()
  # Coverage for the fuzzer everywhere; only the fuzz targets link libFuzzer's main.
  # Build type "Fuzz": optimised a little, line tables only (enough for stack traces).
  set(CMAKE_CXX_FLAGS_FUZZ "-O1 -gline-tables-only")
  set(CMAKE_C_FLAGS_FUZZ "-O1 -gline-tables-only")
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(MELODRIX_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Exported symbols are opt-in (MELODRIX_EXPORT / the libraries' own export macros).
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
