// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/kvtml_source.h"

#include "text/utf8.h"
#include <algorithm>

namespace kvizor::import {

std::optional<std::size_t> tooManyAttributes(std::string_view text)
{
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--") || rest.starts_with("<![CDATA[") || rest.starts_with("<?")) {
            const std::string_view close = rest.starts_with("<!--") ? "-->" : rest.starts_with("<?") ? "?>" : "]]>";
            at = text.find(close, at);
            if (at == std::string_view::npos) return std::nullopt;
            continue;
        }
        std::size_t attributes = 0;
        char quote = 0;
        for (++at; at < text.size(); ++at) {
            const char c = text[at];
            if (quote != 0) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                ++attributes;
            } else if (c == '>' || c == '<') {
                break;
            }
        }
        if (attributes > maxKvtmlAttributes) return at;
        if (at >= text.size()) return std::nullopt;
        --at;
    }
    return std::nullopt;
}

std::size_t SourceOffsets::of(qint64 units)
{
    while (units_ < units && byte_ < text_.size()) {
        const std::size_t length = text::wellFormedUtf8CharacterAt(text_, byte_).length;
        byte_ = std::min(byte_ + length, text_.size());
        units_ += length == 4 ? 2 : 1;
    }
    return byte_;
}

}  // namespace kvizor::import
