# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where: the two programs, and for the editor its desktop
# entry, icon, MIME type and AppStream metainfo, so that desktops list it and open .pdb
# files with it; the manual pages, the README and the copyright file.
include(GNUInstallDirs)

set(TABRIX_APP_ID org.tabrix.TabrixPC)
set(TABRIX_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tabrix-pc)

# Manual pages and the changelog are installed compressed, as Debian has them; made again
# (at configure time) whenever their source changes.
set(TABRIX_GZIPPED ${CMAKE_BINARY_DIR}/gzipped)
file(MAKE_DIRECTORY ${TABRIX_GZIPPED})
foreach(source data/man/tabrix.1 data/man/tabrix-pc.1)
    get_filename_component(name ${source} NAME)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${source})
    execute_process(COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/${source}
                    OUTPUT_FILE ${TABRIX_GZIPPED}/${name}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# changelog.gz is made with the package's settings (cmake/Packaging.cmake).

install(TARGETS tabrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# What tabrix runs for the spreadsheet and script formats (see src/cli/CMakeLists.txt).
install(TARGETS tabrix-tables RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tabrix-pc)
# bash-completion loads a command's completion from a file of the command's name.
install(FILES data/completion/tabrix
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${TABRIX_GZIPPED}/tabrix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TABRIX_GZIPPED}/changelog.gz DESTINATION ${TABRIX_DOC_DIR})
install(FILES README.md DESTINATION ${TABRIX_DOC_DIR})
# The licence in Debian's machine-readable form; it points to the system's copy of the GPL.
install(FILES data/copyright DESTINATION ${TABRIX_DOC_DIR})
# The pictures the README shows.
install(DIRECTORY docs/ DESTINATION ${TABRIX_DOC_DIR}/docs FILES_MATCHING PATTERN "*.png")

if(TABRIX_GUI)
    install(TARGETS tabrix-pc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # What `tabrix print` runs (see CMakeLists.txt).
    install(TARGETS tabrix-print RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tabrix-pc)
    install(FILES ${TABRIX_GZIPPED}/tabrix-pc.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES data/${TABRIX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES data/${TABRIX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES data/tabrix-pc.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
            RENAME tabrix-pc.xml)
    install(FILES data/icons/tabrix-pc.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(size 16 22 24 32 48 64 128 256)
        install(FILES data/icons/${size}x${size}/tabrix-pc.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
endif()

# `cmake --build BUILD --target uninstall` removes what `cmake --install` installed.
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
            -P ${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake
    COMMENT "Removing what cmake --install installed")

if(TABRIX_TESTS)
    add_test(NAME completion COMMAND ${CMAKE_SOURCE_DIR}/tests/completion/complete_tabrix.sh
                                     ${CMAKE_SOURCE_DIR}/data/completion/tabrix)
endif()
if(TABRIX_GUI AND TABRIX_TESTS)
    # Installs into a temporary prefix and opens a database the way a desktop does.
    add_test(NAME desktop COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop/open_from_desktop.sh
                                  ${CMAKE_BINARY_DIR})
    set_tests_properties(desktop PROPERTIES TIMEOUT 300)
endif()

# A plain `cmake --install` tells the desktop about the new MIME type and desktop entry
# at once. A package being staged (cpack and Debian's tools install into DESTDIR) leaves that
# to the triggers of the packages that own those caches.
if(TABRIX_GUI)
    install(CODE "
        set(share \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}\")
        if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
            find_program(update_mime update-mime-database)
            find_program(update_desktop update-desktop-database)
            if(update_mime)
                execute_process(COMMAND \${update_mime} \"\${share}/mime\" OUTPUT_QUIET ERROR_QUIET)
            endif()
            if(update_desktop)
                execute_process(COMMAND \${update_desktop} -q \"\${share}/applications\")
            endif()
        endif()
    ")
endif()
