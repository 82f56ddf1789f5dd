// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/application_title.h"

namespace kvizor {

ApplicationTitleParts applicationTitleParts(std::u16string_view programPath, std::u16string_view folderSeparators)
{
    const std::size_t folderEnd = programPath.find_last_of(folderSeparators);
    std::u16string_view name = folderEnd == std::u16string_view::npos ? programPath : programPath.substr(folderEnd + 1);
    name = name.substr(0, name.find(u'.'));
    if (name.empty()) return {};
    const bool pair = name.size() > 1 && name[0] >= 0xD800 && name[0] <= 0xDBFF && name[1] >= 0xDC00 && name[1] <= 0xDFFF;
    const std::size_t first = pair ? 2 : 1;
    return {name.substr(0, first), name.substr(first)};
}

}  // namespace kvizor
