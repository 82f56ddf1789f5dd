#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package kvizor_VERSION_ARCH.deb in BUILD_DIR (default
# build/package of this checkout) and prints its path.
#
#   packaging/build-deb.sh [BUILD_DIR]
#
# The build takes Debian's own flags from dpkg-buildflags with every hardening
# feature on (fortify, stack protector, stack clash protection, relro and
# immediate binding, PIE), as a distribution's build would. Its dates come from
# SOURCE_DATE_EPOCH, the last commit's time unless it is set, so two builds of one
# commit give the same bytes wherever they are made.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(realpath -m "${1:-$source_dir/build/package}")
cd "$source_dir"

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
fi
export SOURCE_DATE_EPOCH

# dpkg-buildflags maps the folder it runs in (the source) to "." in the paths the
# compiler records, so the checkout's name stays out of the binaries' build IDs.
# Those IDs still see the build folder's place relative to the source (moc's
# includes go from one to the other): build in the same place, as the default
# build/package is, to get the same bytes.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)

# The flags go in as cache values, so a build folder made before takes them too.
cmake --preset default -B "$build_dir" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >&2
cmake --build "$build_dir" >&2
rm -f "$build_dir"/kvizor_*.deb
(cd "$build_dir" && cpack -G DEB >&2)
ls "$build_dir"/kvizor_*.deb
