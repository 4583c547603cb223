# SPDX-License-Identifier: GPL-3.0-or-later
# Removes what the last `cmake --install` of this build folder installed (its
# install_manifest.txt), then brings the desktop's caches up to date and removes the folders
# that the removal left empty. Run as `cmake --build BUILD --target uninstall` (as root, or
# with sudo, for a system-wide install).
#   -DMANIFEST=<build>/install_manifest.txt
if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (run cmake --install first)")
endif()
file(STRINGS "${MANIFEST}" installed)

set(folders "")
set(shares "")
foreach(file IN LISTS installed)
    if(IS_SYMLINK "${file}" OR EXISTS "${file}")
        file(REMOVE "${file}")
        message(STATUS "Removed ${file}")
    endif()
    get_filename_component(folder "${file}" DIRECTORY)
    list(APPEND folders "${folder}")
    # The share folder of the install: where the MIME and desktop entry caches live.
    if(file MATCHES "^(.*/share)/mime/packages/[^/]+$")
        list(APPEND shares "${CMAKE_MATCH_1}")
    endif()
endforeach()
list(REMOVE_DUPLICATES shares)

foreach(share IN LISTS shares)
    # The MIME database is generated from the files in mime/packages. With none left, all of
    # it is generated and goes; otherwise it is generated again without ours.
    file(GLOB packages "${share}/mime/packages/*")
    if(packages)
        find_program(update_mime update-mime-database)
        if(update_mime)
            execute_process(COMMAND ${update_mime} "${share}/mime" OUTPUT_QUIET ERROR_QUIET)
        endif()
    else()
        file(GLOB generated "${share}/mime/*")
        file(REMOVE_RECURSE ${generated})
        list(APPEND folders "${share}/mime/packages")
    endif()
    file(GLOB entries "${share}/applications/*.desktop")
    if(entries)
        find_program(update_desktop update-desktop-database)
        if(update_desktop)
            execute_process(COMMAND ${update_desktop} -q "${share}/applications")
        endif()
    else()
        file(REMOVE "${share}/applications/mimeinfo.cache")
    endif()
    # An icon cache made for the old icons would name files that are gone.
    if(EXISTS "${share}/icons/hicolor/icon-theme.cache")
        find_program(update_icons gtk-update-icon-cache)
        if(update_icons)
            execute_process(COMMAND ${update_icons} -q -t -f "${share}/icons/hicolor")
        endif()
    endif()
endforeach()

# The folders the files lay in, and their parents, when nothing is left in them; the
# prefix's own top folders stay, as a system has them even when they are empty (libexec is
# none of them: Debian's /usr/local has no libexec until something installs one).
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    while(NOT folder MATCHES "(^/?$|/(bin|lib|share|share/man)$)")
        if(IS_DIRECTORY "${folder}")
            file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
            if(left)
                break()
            endif()
            file(REMOVE_RECURSE "${folder}")
        endif()
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()
