# Translations of the interface.
#
#   melodrix_add_translations(<target> [CATALOG <name>] [TS_DIR <dir>])
#
# Call it in the CMakeLists.txt that defines <target>, after add_library/add_executable. It keeps
# one .ts file per language, <TS_DIR>/<target>_<code>.ts (default TS_DIR:
# resources/translations), made by lupdate over the target's own sources; the target
# <target>_lupdate (and update_translations for all of them) refreshes them. At the end of the
# configure step every .ts of one language, across all targets of a catalog, is combined by
# lrelease into <catalog>_<code>.qm in ${build}/share/melodrix/language/, beside bin/, where the
# program looks for it (default catalog "melodrix", the one that is installed).
#
# The CTest check "translations_check" fails when a .ts file holds an unfinished, vanished or
# obsolete message, or when lupdate over the current sources would change it (stale). After
# changing texts: build <target>_lupdate (or update_translations), translate every new message in
# all eight files, run the check.

# The interface languages; the codes are the program's own (jp, br), the locales are what
# lupdate and lrelease need for plural rules.
set(MELODRIX_LANGUAGES en de fr jp es br ru ar)
set(_melodrix_locale_en en)
set(_melodrix_locale_de de)
set(_melodrix_locale_fr fr)
set(_melodrix_locale_jp ja)
set(_melodrix_locale_es es)
set(_melodrix_locale_br pt_BR)
set(_melodrix_locale_ru ru)
set(_melodrix_locale_ar ar)

set(MELODRIX_LANGUAGE_DIR "${CMAKE_BINARY_DIR}/share/melodrix/language")
# Line numbers are left out so that moving code does not make the .ts files stale; messages no
# longer in the sources are dropped rather than kept as obsolete.
set(MELODRIX_LUPDATE_OPTIONS -locations none -no-obsolete -silent)

function(melodrix_add_translations target)
  cmake_parse_arguments(T "" "CATALOG;TS_DIR" "" ${ARGN})
  if(NOT TARGET ${target})
    message(FATAL_ERROR "melodrix_add_translations: no target ${target}")
  endif()
  if(NOT T_CATALOG)
    set(T_CATALOG melodrix)
  endif()
  if(NOT T_TS_DIR)
    set(T_TS_DIR "${PROJECT_SOURCE_DIR}/resources/translations")
  endif()
  get_filename_component(T_TS_DIR "${T_TS_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")

  set(ts_files "")
  foreach(code IN LISTS MELODRIX_LANGUAGES)
    set(ts "${T_TS_DIR}/${target}_${code}.ts")
    if(NOT EXISTS "${ts}")
      # A new file with its language set; lupdate fills it.
      file(WRITE "${ts}"
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
        "<TS version=\"2.1\" language=\"${_melodrix_locale_${code}}\" sourcelanguage=\"en\">\n</TS>\n")
    endif()
    list(APPEND ts_files "${ts}")
    set_property(GLOBAL APPEND PROPERTY MELODRIX_TS_${T_CATALOG}_${code} "${ts}")
  endforeach()

  qt_add_lupdate(${target} TS_FILES ${ts_files} OPTIONS ${MELODRIX_LUPDATE_OPTIONS})
  set_property(GLOBAL APPEND PROPERTY MELODRIX_TRANSLATION_PROJECTS
    "${CMAKE_CURRENT_BINARY_DIR}/.lupdate/${target}_project.cmake")
  get_property(catalogs GLOBAL PROPERTY MELODRIX_CATALOGS)
  if(NOT T_CATALOG IN_LIST catalogs)
    set_property(GLOBAL APPEND PROPERTY MELODRIX_CATALOGS ${T_CATALOG})
  endif()

  get_property(deferred GLOBAL PROPERTY MELODRIX_TRANSLATIONS_DEFERRED)
  if(NOT deferred)
    set_property(GLOBAL PROPERTY MELODRIX_TRANSLATIONS_DEFERRED TRUE)
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _melodrix_finish_translations)
  endif()
endfunction()

# Runs once at the end of the top-level CMakeLists.txt, when every target has registered.
function(_melodrix_finish_translations)
  get_property(catalogs GLOBAL PROPERTY MELODRIX_CATALOGS)
  set(all_qm "")
  foreach(catalog IN LISTS catalogs)
    foreach(code IN LISTS MELODRIX_LANGUAGES)
      get_property(ts_files GLOBAL PROPERTY MELODRIX_TS_${catalog}_${code})
      set(qm "${MELODRIX_LANGUAGE_DIR}/${catalog}_${code}.qm")
      add_custom_command(OUTPUT "${qm}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${MELODRIX_LANGUAGE_DIR}"
        COMMAND Qt6::lrelease -silent ${ts_files} -qm "${qm}"
        DEPENDS ${ts_files} Qt6::lrelease
        COMMENT "Translations: ${catalog}_${code}.qm"
        VERBATIM)
      list(APPEND all_qm "${qm}")
      if(catalog STREQUAL "melodrix")
        install(FILES "${qm}" DESTINATION share/melodrix/language)
      endif()
    endforeach()
  endforeach()
  add_custom_target(melodrix_translations ALL DEPENDS ${all_qm})

  if(BUILD_TESTING)
    get_property(projects GLOBAL PROPERTY MELODRIX_TRANSLATION_PROJECTS)
    # Lists travel to the script with "|" between their items.
    string(REPLACE ";" "|" projects "${projects}")
    string(REPLACE ";" "|" options "${MELODRIX_LUPDATE_OPTIONS}")
    add_test(NAME translations_check
      COMMAND "${CMAKE_COMMAND}"
        "-DLUPDATE=$<TARGET_FILE:Qt6::lupdate>"
        "-DGENERATOR=${_Qt6_LINGUIST_TOOLS_DIR}/GenerateLUpdateProject.cmake"
        "-DPROJECTS=${projects}"
        "-DOPTIONS=${options}"
        "-DWORK_DIR=${CMAKE_BINARY_DIR}/translations-check"
        -P "${PROJECT_SOURCE_DIR}/cmake/MelodrixCheckTranslations.cmake")
    set_tests_properties(translations_check PROPERTIES LABELS translations TIMEOUT 300)
  endif()
endfunction()
