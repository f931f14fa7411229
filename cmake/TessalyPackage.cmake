# `cpack` (run in the build folder) makes a Debian package of what `cmake --install` puts in
# place. dpkg-shlibdeps finds the runtime libraries' packages; the fonts the install links to
# and SDL_mixer are named here.
#
# Packing takes the build as it stands, as `cmake --install` does, instead of first building
# whatever is out of date: the test suite packs the tree it is testing, and a build started
# from one test would relink the binaries other tests are running. `make package` still
# builds first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(TESSALY_PACKAGE_MAINTAINER "Tessaly developers <support@example.com>" CACHE STRING
  "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaly)
set(CPACK_PACKAGE_VENDOR "Tessaly developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Spider Solitaire with one, two or four suits")
set(CPACK_PACKAGE_DESCRIPTION
  "Tessaly is a two-deck Spider Solitaire game. Build descending runs, collect every King-to-Ace\n\
run of one suit and clear the table, with undo, hints, winnable deals, daily challenges,\n\
themes and statistics. Plays with the mouse, touch or the keyboard.\n\
\n\
Also contains tessaly-solve, which decides whether deals can be won, and tessaly-gen-deals,\n\
which makes proven winnable deals.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TESSALY_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL_mixer is loaded at run time, so dpkg-shlibdeps does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, fonts-dejavu-core, fonts-noto-core, fonts-noto-cjk")
include(CPack)
