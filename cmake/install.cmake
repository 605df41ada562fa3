# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program the way a desktop expects it (menu entry, icons,
# AppStream metadata, manual page) and describes its Debian package:
#   cmake --install build --prefix /usr
#   (cd build && cpack)          or scripts/package.sh
include(GNUInstallDirs)

set(VURODO_APP_ID org.example.TavorVurodo)
set(VURODO_PACKAGE tavor-vurodo)
set(VURODO_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(VURODO_DATA ${CMAKE_BINARY_DIR}/packaging)
set(VURODO_ICON_SIZES 16 24 32 48 64 128 256)
# A package build makes only what it installs, not the tests and tools.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The fixed-size icons are drawn from the SVG while building; the renderer
# itself is not installed.
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_executable(iconpng ${VURODO_PACKAGING}/iconpng.cpp)
target_link_libraries(iconpng PRIVATE Qt6::Svg Qt6::Gui)

set(VURODO_GENERATED)
foreach(size IN LISTS VURODO_ICON_SIZES)
    set(png ${VURODO_DATA}/icons/${size}x${size}/${VURODO_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${VURODO_DATA}/icons/${size}x${size}
                       COMMAND iconpng ${VURODO_PACKAGING}/${VURODO_APP_ID}.svg ${size} ${png}
                       DEPENDS iconpng ${VURODO_PACKAGING}/${VURODO_APP_ID}.svg
                       VERBATIM)
    list(APPEND VURODO_GENERATED ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual page and changelog are installed compressed, with no time stamp in
# the gzip header so that the package is the same on every build.
configure_file(${VURODO_PACKAGING}/vurodo.1.in ${VURODO_DATA}/vurodo.1 @ONLY)
foreach(pair "${VURODO_DATA}/vurodo.1|vurodo.1.gz" "${VURODO_PACKAGING}/changelog|changelog.gz")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 in)
    list(GET pair 1 out)
    add_custom_command(OUTPUT ${VURODO_DATA}/${out}
                       COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${in} ${VURODO_DATA}/${out}
                       DEPENDS ${in}
                       VERBATIM)
    list(APPEND VURODO_GENERATED ${VURODO_DATA}/${out})
endforeach()
add_custom_target(vurodo_data ALL DEPENDS ${VURODO_GENERATED})

# The programs are installed without their debugging sections (some 30 MB),
# as with "cmake --install --strip"; the build keeps them.
install(CODE "set(CMAKE_INSTALL_DO_STRIP ON)")
install(TARGETS vurodo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sound helper process; the program looks for it in bin/../libexec.
install(TARGETS vurodo-sound RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/${VURODO_PACKAGE})
install(FILES ${VURODO_PACKAGING}/${VURODO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VURODO_PACKAGING}/${VURODO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VURODO_PACKAGING}/${VURODO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${VURODO_DATA}/vurodo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VURODO_DATA}/changelog.gz ${VURODO_PACKAGING}/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${VURODO_PACKAGE})

if(BUILD_TESTING)
    find_program(VURODO_DESKTOP_FILE_VALIDATE desktop-file-validate)
    find_program(VURODO_APPSTREAMCLI appstreamcli)
    if(VURODO_DESKTOP_FILE_VALIDATE AND VURODO_APPSTREAMCLI)
        add_test(NAME packaging_desktop_entry
                 COMMAND ${VURODO_DESKTOP_FILE_VALIDATE} ${VURODO_PACKAGING}/${VURODO_APP_ID}.desktop)
        add_test(NAME packaging_metainfo
                 COMMAND ${VURODO_APPSTREAMCLI} validate --no-net ${VURODO_PACKAGING}/${VURODO_APP_ID}.metainfo.xml)
    else()
        message(WARNING "desktop-file-validate or appstreamcli missing: the menu entry and metadata checks are left out")
    endif()
    # A sanitizer build is never packaged: its instrumentation names the
    # source files, so the check for build paths would fail on it by design.
    if(NOT VURODO_SANITIZE)
        add_test(NAME packaging_installed_files
                 COMMAND ${VURODO_PACKAGING}/check-installed-files.sh ${CMAKE_BINARY_DIR}
                         ${VURODO_PACKAGING}/installed-files.txt)
    endif()
    add_test(NAME packaging_command_line
             COMMAND ${VURODO_PACKAGING}/check-command-line.sh $<TARGET_FILE:vurodo> ${PROJECT_VERSION})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VURODO_PACKAGE})
set(CPACK_PACKAGE_VENDOR "The Tavor Vurodo developers")
set(CPACK_PACKAGE_CONTACT "The Tavor Vurodo developers <maintainers@tavor-vurodo.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scoreboard for karate kumite matches")
# Lines of the extended description stay within 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "A scoreboard for the table official at one karate mat. One operator drives"
       "the control window (scores for Aka and Ao, penalties, Senshu, match clock"
       "and KO timer); a second, borderless scoreboard window on a second screen"
       "shows the match in huge type to competitors and public.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tavor-vurodo.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries follow from the binary; Qt's platform plugins are loaded at
# run time, so no library dependency names them. The windows are laid out for
# Arial's widths: Liberation Sans has them, and the program takes it where
# Arial is not installed. Japanese needs a font with its glyphs, Qt's own
# dialogs their translations; the signals a sound server.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2 | fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-ipafont-gothic | fonts-noto-cjk, fonts-dejavu-core, qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pipewire-pulse | pulseaudio")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
