# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-building for 64-bit Windows with Debian's mingw-w64. The posix thread model's
# compilers: the plain x86_64-w64-mingw32-g++ is the win32 model, which has no
# std::mutex and no clock_gettime. Linked statically, so that the programs need
# nothing beside them but the system's own DLLs (KERNEL32, USER32, GDI32, msvcrt...).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(kvizor_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${kvizor_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kvizor_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${kvizor_mingw}-windres)
set(CMAKE_AR ${kvizor_mingw}-gcc-ar-posix)
set(CMAKE_RANLIB ${kvizor_mingw}-gcc-ranlib-posix)

set(CMAKE_FIND_ROOT_PATH /usr/${kvizor_mingw})
# Programs from the build machine, libraries and headers (and packages such as Qt)
# only from the target's root: the host's Qt must never be taken for Windows.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Tests and other programs the build runs are run under wine's 64-bit loader (there
# is no 32-bit wine here). tools/windows/wine-run gives each run the prefix its
# caller made (WINEPREFIX), or makes a private one.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/windows/wine-run)
endif()
