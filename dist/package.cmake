# The Debian package, built by CPack: `make package` (or `cpack -G DEB` in
# the build folder) writes kalorin_<version>-<release>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalorin)
set(CPACK_PACKAGE_VENDOR "Kalorin developers")
set(CPACK_PACKAGE_CONTACT "Kalorin developers <kalorin@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "school physics program on the heat taken up by a heated body")
# The long description, one line of the control file a line.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Kalorin is a teaching program for school physics on the heating of a body."
  "Its main window states a textbook problem; the pupil chooses which of the"
  "quantity of heat Q, the mass m, the temperatures t1 and t2 or the specific"
  "heat capacity c is wanted, and a calculator window solves Q = c*m*(t2 - t1)"
  "for it, with a table of 28 substances. Definition windows explain the terms"
  "of the topic. The program's windows are in Russian.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The version is the project's and the Debian revision that of the latest
# entry of dist/changelog.Debian, which the package carries in its doc folder.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog.Debian KALORIN_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT KALORIN_CHANGELOG_TOP MATCHES "^kalorin \\(([^-)]+)-([^)]+)\\) ")
  message(FATAL_ERROR "dist/changelog.Debian: the first line names no version: ${KALORIN_CHANGELOG_TOP}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "dist/changelog.Debian is at version ${CMAKE_MATCH_1}, the project at ${PROJECT_VERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kalorin developers <kalorin@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/kalorin")
# The libraries the executable links (Qt 6, the C++ runtime) are found by
# dpkg-shlibdeps; Qt loads its platform plugins (X11, Wayland) and the
# program libjpeg (when it first decodes a photograph) at run time, so their
# packages are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libjpeg62-turbo")

include(CPack)
