# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder makes an installable Debian package of what
# cmake/Install.cmake installs. Its dependencies come from the programs' shared libraries
# (dpkg-shlibdeps). The desktop database, MIME database and icon cache are refreshed by
# the triggers of the packages that own them, so the package needs no scripts of its own.
set(CPACK_PACKAGE_NAME tabrix-pc)
set(CPACK_PACKAGE_VENDOR "Tabrix-PC developers")
# Whoever builds the package for a distribution puts their own name and address here:
#   cmake -S . -B build -DTABRIX_MAINTAINER="Ann Example <ann@example.org>"
set(TABRIX_MAINTAINER "Tabrix-PC developers <tabrix-pc@users.noreply.example.org>"
    CACHE STRING "The Maintainer field of the Debian package: name <address>")
set(CPACK_PACKAGE_CONTACT "${TABRIX_MAINTAINER}")

# The changelog, in Debian's format, signed by the maintainer (cmake/Install.cmake installs
# it).
include(cmake/Changelog.cmake)
tabrix_debian_changelog(${CMAKE_SOURCE_DIR}/CHANGELOG.md ${TABRIX_GZIPPED}/changelog
                        "${TABRIX_MAINTAINER}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md)
execute_process(COMMAND gzip -9 -n -f ${TABRIX_GZIPPED}/changelog COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for Tabrix table databases from Palm OS handhelds")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts for the scripts of the code pages a table may be written in: Chinese, Japanese and
# Korean, and Thai (DejaVu, which Qt brings, has Latin, Greek, Cyrillic, Hebrew, Arabic);
# and Qt's own translations, for the standard buttons of a translated window.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-wqy-microhei, fonts-tlwg-garuda-ttf, qt6-translations-l10n")
# The summary above is the first line; these are the lines below it, as dpkg shows them.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tabrix-PC edits the table databases (.pdb) of Tabrix, a table-database"
    "application for Palm OS handhelds: one table of up to 20 text fields and"
    "50000 records. It opens a database that came off the handheld, edits cells,"
    "rows and columns, sorts, searches and prints it, imports and exports comma,"
    "semicolon or tab separated text and standard CSV, and puts a copy where the"
    "handheld's next HotSync (J-Pilot, or the desktop software) picks it up."
    "The command-line tool tabrix does the same conversions in scripts.")

include(CPack)
