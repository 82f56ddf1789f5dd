// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/application_title.h"

#include "layout/application_title.h"

#include <windows.h>

namespace kvizor::windows {

std::wstring applicationTitle(std::wstring_view programPath)
{
    const std::u16string path(programPath.begin(), programPath.end());
    const ApplicationTitleParts parts = applicationTitleParts(path, u"\\/:");
    std::wstring title(parts.first.begin(), parts.first.end());
    std::wstring rest(parts.rest.begin(), parts.rest.end());
    CharLowerBuffW(rest.data(), static_cast<DWORD>(rest.size()));
    return title + rest;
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
