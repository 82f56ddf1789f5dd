# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The release comes from two places only: the version from project() and the date
# from the top entry of packaging/changelog, whose version must be the same. The
# metainfo, the man pages and the package take both from here.
#   KVIZOR_RELEASE_DATE      2026-12-22
#   KVIZOR_CHANGELOG         the changelog's path

set(KVIZOR_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KVIZOR_CHANGELOG})
file(STRINGS ${KVIZOR_CHANGELOG} changelog_lines)

list(GET changelog_lines 0 changelog_top)
if(NOT changelog_top MATCHES "^kvizor \\(([^)]+)\\) ")
    message(FATAL_ERROR "${KVIZOR_CHANGELOG}: the first line names no version: ${changelog_top}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${KVIZOR_CHANGELOG}: the top entry is version ${CMAKE_MATCH_1}, "
                        "the project is ${PROJECT_VERSION}: give the release its entry")
endif()

# The top entry's trailer: " -- Name <address>  Tue, 22 Dec 2026 12:00:00 +0000".
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(day ${CMAKE_MATCH_1})
        set(month_name ${CMAKE_MATCH_2})
        set(year ${CMAKE_MATCH_3})
        break()
    endif()
endforeach()
if(NOT DEFINED year)
    message(FATAL_ERROR "${KVIZOR_CHANGELOG}: the top entry has no trailer with a date")
endif()
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND month_names ${month_name} month_index)
if(month_index LESS 0)
    message(FATAL_ERROR "${KVIZOR_CHANGELOG}: unknown month ${month_name}")
endif()
math(EXPR month "${month_index} + 1")
foreach(part month day)
    if(${part} LESS 10)
        string(PREPEND ${part} 0)
    endif()
endforeach()
set(KVIZOR_RELEASE_DATE "${year}-${month}-${day}")
