// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/application_title.h"

#include <windows.h>

namespace kvizor::windows {

std::wstring applicationTitle(std::wstring_view programPath)
{
    const std::size_t folderEnd = programPath.find_last_of(L"\\/:");
    std::wstring_view name = folderEnd == std::wstring_view::npos ? programPath : programPath.substr(folderEnd + 1);
    name = name.substr(0, name.find(L'.'));
    std::wstring title(name);
    if (title.empty()) return title;
    // The first character is one unit, or two where it is a pair of surrogates.
    const std::size_t first = title.size() > 1 && title[0] >= 0xD800 && title[0] <= 0xDBFF ? 2 : 1;
    CharLowerBuffW(title.data() + first, static_cast<DWORD>(title.size() - first));
    return title;
}

std::wstring ownApplicationTitle()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return applicationTitle(path);
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace kvizor::windows
