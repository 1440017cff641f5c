# Every outside library is found here, once; a missing one stops the configure step.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network Multimedia DBus LinguistTools Test)
find_package(Qt6Keychain REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(LibXml2 REQUIRED)
find_package(Iconv REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(TAGLIB REQUIRED IMPORTED_TARGET taglib)
pkg_check_modules(CHROMAPRINT REQUIRED IMPORTED_TARGET libchromaprint)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswresample)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)

qt_standard_project_setup()
set(CMAKE_AUTOMOC ON)

if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  include(MelodrixTest)
endif()
