// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/utf8_sequence.h"

#include "text/utf8.h"

namespace kvizor::check {

std::optional<std::size_t> findUtf8Sequence(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size(); ++at)
        if (text::utf8SequenceLength(bytes, at) > 1) return at;
    return std::nullopt;
}

bool isUtf8Text(std::string_view bytes) { return text::isWellFormedUtf8(bytes) && findUtf8Sequence(bytes); }

}  // namespace kvizor::check
