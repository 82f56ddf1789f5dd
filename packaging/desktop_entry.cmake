# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The menu entry, written when it is installed. Its Exec= must name the launcher
# where this installation puts it, and `cmake --install BUILD --prefix P` chooses
# the prefix only now, after the build was configured for another one. Included
# by the install script (CMAKE_INSTALL_PREFIX is the prefix of this installation;
# DESTDIR, as CPack sets it, is added by file(INSTALL)) with
#   KVIZOR_DESKTOP_TEMPLATE   the entry with @KVIZOR_LAUNCHER_EXEC@ still in it
#   KVIZOR_DESKTOP_STAGING    a folder of the build tree for the finished entry
#   KVIZOR_APP_ID             the entry's name, without .desktop
#   KVIZOR_LIBEXECDIR         CMAKE_INSTALL_LIBEXECDIR, KVIZOR_DATADIR likewise
# and also used at configure time for the build tree's copy, through
# kvizor_desktop_exec() alone.

# The launcher's path as a desktop entry's Exec= holds it: quoted when it has a
# character the entry's command line reserves, with ", `, $ and \ escaped inside
# the quotes, and every \ doubled again because the value is a string first.
function(kvizor_desktop_exec launcher result)
    if(launcher MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
        string(REPLACE "\\" "\\\\" quoted "${launcher}")
        string(REPLACE "\"" "\\\"" quoted "${quoted}")
        string(REPLACE "`" "\\`" quoted "${quoted}")
        string(REPLACE "$" "\\$" quoted "${quoted}")
        string(REPLACE "\\" "\\\\" quoted "${quoted}")
        set(launcher "\"${quoted}\"")
    endif()
    set(${result} "${launcher}" PARENT_SCOPE)
endfunction()

# The folder a GNUInstallDirs value names under `prefix` (an absolute value stays).
function(kvizor_under_prefix prefix dir result)
    if(IS_ABSOLUTE "${dir}")
        set(${result} "${dir}" PARENT_SCOPE)
    else()
        set(${result} "${prefix}/${dir}" PARENT_SCOPE)
    endif()
endfunction()

if(DEFINED KVIZOR_DESKTOP_TEMPLATE)
    kvizor_under_prefix("${CMAKE_INSTALL_PREFIX}" "${KVIZOR_LIBEXECDIR}" libexec_dir)
    kvizor_under_prefix("${CMAKE_INSTALL_PREFIX}" "${KVIZOR_DATADIR}" data_dir)
    kvizor_desktop_exec("${libexec_dir}/kvizor/kvizor-launcher" KVIZOR_LAUNCHER_EXEC)
    # Staged in a folder of this destination's own: installations of one build into
    # other prefixes at the same time (the tests do that) would otherwise write one
    # another's entry.
    string(SHA256 destination "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
    set(staging "${KVIZOR_DESKTOP_STAGING}/${destination}")
    configure_file("${KVIZOR_DESKTOP_TEMPLATE}" "${staging}/${KVIZOR_APP_ID}.desktop" @ONLY)
    file(INSTALL DESTINATION "${data_dir}/applications" TYPE FILE FILES "${staging}/${KVIZOR_APP_ID}.desktop")
    file(REMOVE_RECURSE "${staging}")
endif()
