#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Kvizor needs on Debian 12: what building and running the program
# need, and (unless --build-only) what the tests, the benchmarks, the fuzzers, the
# Windows build and the package need too.
#
#   tools/install-build-deps.sh [--build-only]
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
    exec sudo "$0" "$@"
fi

only_build=false
case "${1:-}" in
    "") ;;
    --build-only) only_build=true ;;
    *) echo "usage: $0 [--build-only]" >&2; exit 2 ;;
esac

# Building the program, the tools and the launcher (cmake --preset default
# -DBUILD_TESTING=OFF), and running them.
build_packages=(
    # toolchain
    g++ ninja-build cmake pkg-config
    # the window, and the fonts its layout's faces resolve to
    qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev fonts-liberation fonts-dejavu-core
    # the tools' and the launcher's translations: lupdate and lrelease, and the CMake
    # package Qt6LinguistTools (qt_add_translations)
    qt6-l10n-tools qt6-tools-dev
    # the word import: character sets told apart (enca, uchardet), converted and
    # normalised (ICU)
    libenca-dev libuchardet-dev libicu-dev
    # and its containers: office files' zips (libzip), old Excel files (libfreexl),
    # web pages (libgumbo, an HTML5 parser); the tests make zips with libzip too.
    # The office fixtures are committed, so no office suite is needed here.
    libzip-dev libfreexl-dev libgumbo-dev
    # Qt's own translations, for the launcher's file, print and message dialogs
    qt6-translations-l10n
    # the Wayland platform plugin, so that a Wayland session needs no XWayland
    qt6-wayland
)

# Testing, measuring, fuzzing, cross-building and packaging it.
test_packages=(
    # toolchain
    clang make file dpkg-dev
    # tests, benchmarks and fuzzing
    libgtest-dev libgmock-dev libbenchmark-dev libclang-rt-14-dev
    # the driver test that counts its writes
    strace
    # the start-up benchmark's X client, which sees the first paint
    libxcb-damage0-dev
    # window tests as a person uses the program
    xvfb x11-xkb-utils xauth xdotool x11-utils imagemagick
    # the same under a window manager, and with a dark colour scheme
    openbox qt6-gtk-platformtheme gnome-themes-extra
    # and as a Wayland client of a headless compositor
    weston
    # what a screen reader hears: a session bus, the accessibility bus, a listener
    dbus-daemon at-spi2-core python3-pyatspi
    # and a real screen reader, which speaks through speech-dispatcher's dummy output
    orca speech-dispatcher
    # dbus-launch, which libdbus runs where there is no session bus: the program must
    # leave no bus of its launching behind
    dbus-x11
    # desktop integration checks, and opening a list as a file manager does: the
    # MIME and desktop-entry databases and gio, which launches an entry with a file
    desktop-file-utils appstream shared-mime-info libglib2.0-bin
    # xdg-user-dir, which names the documents folder the launcher's tests expect
    xdg-user-dirs
    # the worksheets' tests read the PDF files back: pdftotext and pdfinfo
    poppler-utils
    # the man pages' check: man renders them as lintian does, lexgrog reads their names
    man-db groff-base
    # the package as a distribution checks it: licences, lintian, hardening-check
    git reuse lintian devscripts
    # the Windows build: the cross-compilers of the posix thread model (the win32
    # model has no std::mutex), GoogleTest's sources to cross-build it, and wine's
    # 64-bit part with its fonts to run the programs and the tests (there is no
    # 32-bit wine here); NSIS for the setup program
    g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine nsis
)

packages=("${build_packages[@]}")
$only_build || packages+=("${test_packages[@]}")

export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${packages[@]}"
