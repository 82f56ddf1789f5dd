// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/tool_text.h"

#include <vector>

namespace kvizor::tools {

namespace {

Translator installedTranslator = nullptr;

}  // namespace

void setTranslator(Translator translator)
{
    installedTranslator = translator;
}

std::string toolText(const char* context, const char* source)
{
    if (installedTranslator) {
        std::string translation = installedTranslator(context, source);
        if (!translation.empty()) return translation;
    }
    return source;
}

std::string withArgs(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    const std::vector<std::string_view> values(args);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t number = static_cast<std::size_t>(next - '0');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number <= values.size()) {
            text += values[number - 1];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace kvizor::tools
