// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Leaks in the system's libraries, not in this program's code, that LeakSanitizer
// would turn into a failed run of every program of a sanitized build. Built into each
// of them (CMakeLists.txt), since the tests run programs with an environment of their
// own, where LSAN_OPTIONS would not reach.
//
// fontconfig: with a home folder whose path is longer than about 80 bytes (a deep
// TMPDIR) it keeps the paths it builds for its cache and configuration in buffers it
// never frees: 768 bytes, once a process.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// Said nowhere: a program's standard error is what many tests read.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
