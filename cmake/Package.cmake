# `cpack -G DEB` in the build folder makes a Debian package of what cmake/Install.cmake
# installs, under /usr. dpkg-shlibdeps reads the executable's libraries and names the
# Debian runtime packages they come from, so Depends never drifts from what is linked.
set(CPACK_PACKAGE_NAME spindrift)
set(CPACK_PACKAGE_VENDOR "The Spindrift developers")
set(CPACK_PACKAGE_CONTACT "The Spindrift developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "water-craft racing game")
set(CPACK_PACKAGE_DESCRIPTION
    "Race a personal water craft round five closed water tracks against up to\n"
    "eleven computer riders: quick races, time attack, a championship and\n"
    "knock-out rounds, with ramps, stunts, boosts and nitro.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found through fontconfig at run time, so no library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Symbols and monochrome emoji in riders' names; without it they draw as boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-symbola")

include(CPack)
