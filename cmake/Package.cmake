# The Debian package: cpack -G DEB in the build directory (build first).
set(CPACK_PACKAGE_NAME quimb95)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The package's own revision of this version (desktop/changelog.Debian names both).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR "Pellatine Labs")
set(CPACK_PACKAGE_CONTACT "Pellatine Labs <quimb95@pellatine.invalid>")
# The synopsis; CPack puts it on the Description line, the text below after it, each line
# indented by one space and an empty line made " ." (a paragraph break).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "personal organiser in the notification area: diary, alarms, notes, calculator")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quimb95 lives in the tray of the desktop. Its window holds a diary of short
entries over twelve months with alarms that show a strip and sound until they
are acknowledged, a notes book of categories shown as text or as tables
(addresses, to-do lists, notes), and a scientific calculator in reverse Polish
notation with a hexadecimal mode.

The package also holds quimb95-export, which writes the diary as iCalendar for
other calendar programs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Qt finds the X11 platform plugin through qt6-qpa-plugins; a session without an X server
# needs the Wayland one (without it the program says so and ends). Dialling and e-mail hand
# their addresses to the desktop through xdg-utils (without it they say so). Qt's own
# dialogs speak the user's language with qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils, qt6-translations-l10n")
# The shared libraries the programs and the sound module link against, found by
# dpkg-shlibdeps after the files are staged (cmake/deb_staged.cmake). Not CPack's own
# SHLIBDEPS: that would also give the package ldconfig calls for the sound module, which
# is a private module under /usr/lib/quimb95, no library for others.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_staged.cmake)
set(CPACK_GENERATOR DEB)
# cpack and make install take the build as it is (build first): checking every target of
# the tree again takes longer than making the package.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
