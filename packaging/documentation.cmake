# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a distribution asks of the package besides the programs: the man pages, the
# copyright file, the changelog and lintian's override for the sample.
#
# Every man/NAME.1 is a page for the program NAME and is installed when that
# program is, so a new program's page joins by being put there. A translation of it
# is man/LANG/NAME.1 (LANG as man names its folders: sk, de, pt_BR) and is installed
# beside it in share/man/LANG/man1, where man finds it under that locale; a new
# language joins by its folder. The pages name the release's version and date
# (@PROJECT_VERSION@, @KVIZOR_RELEASE_DATE@). gzip -n leaves out the name and time
# stamp, so a rebuild gives the same bytes. The pages are the install component
# man_pages, so that they can be installed alone.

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

# Installs the pages of one language: SOURCE_DIR's NAME.1 for every program NAME
# of this build, to man1 under DESTINATION.
function(kvizor_install_man_pages source_dir build_dir destination)
    file(GLOB pages CONFIGURE_DEPENDS ${source_dir}/*.1)
    foreach(page IN LISTS pages)
        get_filename_component(program ${page} NAME_WE)
        file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${page})
        if(NOT TARGET ${program})
            message(STATUS "${shown}: no program ${program} in this build, page not installed")
            continue()
        endif()
        configure_file(${page} ${build_dir}/${program}.1 @ONLY)
        kvizor_gzip(${build_dir}/${program}.1 ${build_dir}/${program}.1.gz)
        list(APPEND compressed_documents ${build_dir}/${program}.1.gz)
        install(FILES ${build_dir}/${program}.1.gz DESTINATION ${destination}/man1
                COMPONENT man_pages)
    endforeach()
    set(compressed_documents ${compressed_documents} PARENT_SCOPE)
endfunction()

kvizor_install_man_pages(${PROJECT_SOURCE_DIR}/man ${CMAKE_CURRENT_BINARY_DIR}/man ${CMAKE_INSTALL_MANDIR})
file(GLOB man_languages CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/man/*)
foreach(language_dir IN LISTS man_languages)
    if(IS_DIRECTORY ${language_dir})
        get_filename_component(language ${language_dir} NAME)
        kvizor_install_man_pages(${language_dir} ${CMAKE_CURRENT_BINARY_DIR}/man/${language}
                                 ${CMAKE_INSTALL_MANDIR}/${language})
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
