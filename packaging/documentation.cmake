# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a distribution asks of the package besides the programs: the man pages, the
# copyright file, the changelog and lintian's override for the sample.
#
# Every man/NAME.1 is a page for the program NAME and is installed when that
# program is, so a new program's page joins by being put there; man/sk/NAME.1 is
# its Slovak translation. The pages name the
# release's version and date (@PROJECT_VERSION@, @KVIZOR_RELEASE_DATE@). gzip -n
# leaves out the name and time stamp, so a rebuild gives the same bytes.

find_program(KVIZOR_GZIP gzip REQUIRED)

# Compresses SOURCE into OUTPUT as Debian installs documentation.
function(kvizor_gzip source output)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${KVIZOR_GZIP} -n -9 -c ${source} > ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${source}")
endfunction()

set(compressed_documents)

# The pages in other languages are man/LANGUAGE/NAME.1, installed where man(1)
# looks for them in that language (MANDIR/LANGUAGE/man1).
file(GLOB man_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/man/*.1 ${PROJECT_SOURCE_DIR}/man/*/*.1)
foreach(page IN LISTS man_pages)
    get_filename_component(program ${page} NAME_WE)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/man ${page})
    get_filename_component(language ${relative} DIRECTORY)
    if(NOT TARGET ${program})
        message(STATUS "man/${relative}: no program ${program} in this build, page not installed")
        continue()
    endif()
    set(built ${CMAKE_CURRENT_BINARY_DIR}/man/${relative})
    configure_file(${page} ${built} @ONLY)
    kvizor_gzip(${built} ${built}.gz)
    list(APPEND compressed_documents ${built}.gz)
    if(language)
        install(FILES ${built}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    else()
        install(FILES ${built}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
endforeach()

kvizor_gzip(${KVIZOR_CHANGELOG} ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
list(APPEND compressed_documents ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_target(compressed_documents ALL DEPENDS ${compressed_documents})

# Debian's place, by the package's name (GNUInstallDirs' DOCDIR would use the
# project's name, Kvizor).
set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/kvizor)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz copyright DESTINATION ${package_doc_dir})
install(FILES kvizor.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kvizor)
