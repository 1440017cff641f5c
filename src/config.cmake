# Settings store, link table and the core helpers (no widgets): melodrix_config.
# Widgets-side helpers (right-to-left layout, image cache, file panels, reveal): melodrix_shell.

# The maker's sites and support addresses are build settings.
set(MELODRIX_PRODUCT_SITE "https://www.vornik.com" CACHE STRING "Product site of the web links (scheme and host)")
set(MELODRIX_MAIN_SITE "https://www.vornik.com" CACHE STRING "Maker's main site (translation page)")
set(MELODRIX_SUPPORT_EMAIL "support@vornik.com" CACHE STRING "Default support mail address")
set(MELODRIX_SUPPORT_EMAIL_RN "support@vornik.com" CACHE STRING "Support mail address of the rn channel")
set(MELODRIX_SUPPORT_EMAIL_AG "support@vornik.com" CACHE STRING "Support mail address of the ag channel")
configure_file(${CMAKE_CURRENT_LIST_DIR}/LinkSettings.h.in ${CMAKE_CURRENT_BINARY_DIR}/include/LinkSettings.h @ONLY)

add_library(melodrix_config STATIC
  ${CMAKE_CURRENT_LIST_DIR}/config.cpp ${CMAKE_CURRENT_LIST_DIR}/config.h
  ${CMAKE_CURRENT_LIST_DIR}/common.cpp ${CMAKE_CURRENT_LIST_DIR}/common.h
  ${CMAKE_CURRENT_LIST_DIR}/appInfo.cpp ${CMAKE_CURRENT_LIST_DIR}/appInfo.h
  ${CMAKE_CURRENT_LIST_DIR}/credentialstore.cpp ${CMAKE_CURRENT_LIST_DIR}/credentialstore.h)
target_include_directories(melodrix_config PUBLIC ${CMAKE_CURRENT_LIST_DIR}
  PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/include)
target_link_libraries(melodrix_config
  PUBLIC Qt6::Core
  PRIVATE Qt6Keychain::Qt6Keychain melodrix_plist melodrix_regnow melodrix_bundle melodrix::options)

add_library(melodrix_shell STATIC
  ${CMAKE_CURRENT_LIST_DIR}/commonui.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stylesheet.cpp ${CMAKE_CURRENT_LIST_DIR}/stylesheet.h
  ${CMAKE_CURRENT_LIST_DIR}/appguide.cpp ${CMAKE_CURRENT_LIST_DIR}/appguide.h)
target_include_directories(melodrix_shell PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(melodrix_shell
  PUBLIC melodrix_config Qt6::Widgets melodrix_resources
  PRIVATE Qt6::DBus melodrix::options)
