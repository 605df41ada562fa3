# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own interface in the officials' languages. The .ts sources in
# translations/ are compiled to .qm files and embedded in vurodo_core under
# :/translations; refresh them from the code with
#   cmake --build build --target update_translations
# Only text marked with tr() (QCoreApplication::translate in the libraries
# that link QtCore only) is collected. The design's captions are marked with
# their English text as the source, so without a chosen language they show
# exactly that; karate terms are left unmarked and never change.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(VURODO_LANGUAGES nl de fr es ja)
set(VURODO_TS_FILES)
foreach(lang IN LISTS VURODO_LANGUAGES)
    list(APPEND VURODO_TS_FILES ${CMAKE_SOURCE_DIR}/translations/vurodo_${lang}.ts)
endforeach()
# The libraries whose texts the windows show; the signals and the sound
# helper only write log lines. lupdate reads relative source paths from this
# file's folder, so the sources go to it as absolute paths.
set(VURODO_TR_SOURCES)
foreach(library vurodo_match vurodo_files vurodo_layout vurodo_journal vurodo_core vurodo_net)
    get_target_property(sources ${library} SOURCES)
    list(APPEND VURODO_TR_SOURCES ${sources})
endforeach()
list(FILTER VURODO_TR_SOURCES INCLUDE REGEX "^src/.*\\.(cpp|h)$")
list(TRANSFORM VURODO_TR_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
qt_add_translations(vurodo_core
                    TS_FILES ${VURODO_TS_FILES}
                    SOURCES ${VURODO_TR_SOURCES}
                    RESOURCE_PREFIX /translations
                    LUPDATE_OPTIONS -no-obsolete -locations none)

if(BUILD_TESTING)
    # Every string of every language is translated, and every text the
    # windows show is marked for translation; the fixtures show that the
    # check notices a string that is not translated and a text not marked.
    add_test(NAME translations_complete
             COMMAND ${CMAKE_SOURCE_DIR}/translations/check-complete.py ${VURODO_TS_FILES}
                     --shown-as-is ${CMAKE_SOURCE_DIR}/translations/shown-as-is.txt
                     --sources ${VURODO_TR_SOURCES})
    add_test(NAME translations_complete_notices_unfinished
             COMMAND ${CMAKE_SOURCE_DIR}/translations/check-complete.py
                     ${CMAKE_SOURCE_DIR}/tests/translations/unfinished.ts)
    set_tests_properties(translations_complete_notices_unfinished PROPERTIES
        PASS_REGULAR_EXPRESSION "unfinished.ts: 2 of 3 strings need work")
    add_test(NAME translations_complete_notices_unmarked
             COMMAND ${CMAKE_SOURCE_DIR}/translations/check-complete.py
                     --shown-as-is ${CMAKE_SOURCE_DIR}/tests/translations/shown-as-is.txt
                     --sources ${CMAKE_SOURCE_DIR}/tests/translations/unmarked.cpp)
    set_tests_properties(translations_complete_notices_unmarked PROPERTIES
        PASS_REGULAR_EXPRESSION "4 texts are shown but not marked for translation:\n.*unmarked.cpp:[0-9]+: 'Clock started'\n.*'Decision: %1'\n.*'Close'\n.*'Results written to %1 and %2'\n.*lists texts no source has any more:\n  \\* \\| Gone\n$")
endif()
