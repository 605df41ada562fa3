# The program's own interface in the officials' languages. The .ts sources in
# translations/ are compiled to .qm files and embedded in vurodo_core under
# :/translations; refresh them from the code with
#   cmake --build build --target update_translations
# Only text marked with tr() is collected. The design's captions are marked
# with their English text as the source, so without a chosen language they
# show exactly that; karate terms are left unmarked and never change.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(VURODO_LANGUAGES nl de fr es ja)
set(VURODO_TS_FILES)
foreach(lang IN LISTS VURODO_LANGUAGES)
    list(APPEND VURODO_TS_FILES ${CMAKE_SOURCE_DIR}/translations/vurodo_${lang}.ts)
endforeach()
# lupdate reads relative source paths from this file's folder, so the
# sources go to it as absolute paths.
get_target_property(VURODO_TR_SOURCES vurodo_core SOURCES)
get_target_property(VURODO_NET_TR_SOURCES vurodo_net SOURCES)
get_target_property(VURODO_FILES_TR_SOURCES vurodo_files SOURCES)
get_target_property(VURODO_JOURNAL_TR_SOURCES vurodo_journal SOURCES)
list(APPEND VURODO_TR_SOURCES ${VURODO_NET_TR_SOURCES} ${VURODO_FILES_TR_SOURCES} ${VURODO_JOURNAL_TR_SOURCES})
list(FILTER VURODO_TR_SOURCES INCLUDE REGEX "^src/.*\\.(cpp|h)$")
list(TRANSFORM VURODO_TR_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
qt_add_translations(vurodo_core
                    TS_FILES ${VURODO_TS_FILES}
                    SOURCES ${VURODO_TR_SOURCES}
                    RESOURCE_PREFIX /translations
                    LUPDATE_OPTIONS -no-obsolete -locations none)

if(BUILD_TESTING)
    # Every string of every language is translated; the fixture shows that
    # the check notices one that is not.
    add_test(NAME translations_complete
             COMMAND ${CMAKE_SOURCE_DIR}/translations/check-complete.py ${VURODO_TS_FILES})
    add_test(NAME translations_complete_notices_unfinished
             COMMAND ${CMAKE_SOURCE_DIR}/translations/check-complete.py
                     ${CMAKE_SOURCE_DIR}/tests/translations/unfinished.ts)
    set_tests_properties(translations_complete_notices_unfinished PROPERTIES
        PASS_REGULAR_EXPRESSION "unfinished.ts: 2 of 3 strings need work")
endif()
