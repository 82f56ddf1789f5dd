# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPack: the Debian package kvizor_VERSION_ARCH.deb.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvizor)
set(CPACK_PACKAGE_VENDOR "Kvizor developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KVIZOR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary above is the first line of the package's description; this is the rest.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kvizor shows one randomly drawn word at a time from a numbered word list in\n"
    "code page 1250, checks the typed translation and keeps the score. The\n"
    "kvizor-check command checks a word list; a sample list comes with it.")
# The libraries the binaries link come from dpkg-shlibdeps; what Qt loads at run time
# is named here: the platform plugins (only recommended by libqt6gui6) and the fonts
# that the window's faces resolve to, for the layout's metrics.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET kvizor)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
    # The Wayland platform plugin, so a Wayland session needs no XWayland; Qt's own
    # translations, so that the file and print dialogs the launcher opens speak the
    # person's language too.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
endif()

include(CPack)
