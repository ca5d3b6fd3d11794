# The Debian package: cpack -G DEB in the build directory. Its dependencies are the shared
# libraries that dpkg-shlibdeps finds the programs and the sound module linked against.
set(CPACK_PACKAGE_NAME quimb95)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pellatine Labs")
set(CPACK_PACKAGE_CONTACT "Pellatine Labs <quimb95@pellatine.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "personal organiser in the notification area: diary, alarms, notes, calculator")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "personal organiser in the notification area: diary, alarms, notes, calculator
 Quimb95 lives in the tray of the desktop. Its window holds a diary of short
 entries over twelve months with alarms that show a strip and sound until they
 are acknowledged, a notes book of categories shown as text or as tables, and
 a scientific calculator in reverse Polish notation with a hexadecimal mode.
 .
 quimb95-export writes the diary as iCalendar for other calendar programs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds the platform plugin through this package; the program cannot start without it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_GENERATOR DEB)
# cpack and make install take the build as it is (build first): checking every target of
# the tree again takes longer than making the package.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
