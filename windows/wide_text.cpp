// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/wide_text.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace kvizor::windows {
namespace {

constexpr UINT centralEuropean = 1250;

int checkedLength(std::size_t size)
{
    if (size > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long for the window");
    return static_cast<int>(size);
}

}  // namespace

std::wstring fromCp1250(std::string_view bytes)
{
    if (bytes.empty()) return {};
    const int length = checkedLength(bytes.size());
    // Every byte of the code page is one UTF-16 unit.
    std::wstring text(bytes.size(), L'\0');
    const int written = MultiByteToWideChar(centralEuropean, 0, bytes.data(), length, text.data(), length);
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::string toCp1250(std::wstring_view text)
{
    // A character outside the basic plane is two units here and must give one "?":
    // the pair is replaced first.
    std::wstring units;
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            units.push_back(L'?');
            ++i;
        } else {
            units.push_back(unit);
        }
    }
    if (units.empty()) return {};
    const int length = checkedLength(units.size());
    std::string bytes(units.size(), '\0');
    char replacement = '?';
    const int written = WideCharToMultiByte(centralEuropean, WC_NO_BEST_FIT_CHARS, units.data(), length, bytes.data(),
                                            length, &replacement, nullptr);
    bytes.resize(static_cast<std::size_t>(written));
    return bytes;
}

}  // namespace kvizor::windows
