# `cpack -G DEB` in the build folder makes an installable Debian package of what
# cmake/Install.cmake installs. Its dependencies come from the programs' shared libraries
# (dpkg-shlibdeps). The desktop database, MIME database and icon cache are refreshed by
# the triggers of the packages that own them, so the package needs no scripts of its own.
set(CPACK_PACKAGE_NAME tabrix-pc)
set(CPACK_PACKAGE_VENDOR "Tabrix-PC developers")
set(CPACK_PACKAGE_CONTACT "Tabrix-PC developers <tabrix-pc@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for Tabrix table databases from Palm OS handhelds")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The summary above is the first line; this is the paragraph below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tabrix-PC edits the table databases (.pdb) of Tabrix, a table-database application for Palm OS handhelds. The command-line tool tabrix converts them in scripts.")

include(CPack)
