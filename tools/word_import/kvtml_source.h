// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// KVTML's text as the file has it, beside what Qt's XML reader makes of it: where
// the reader's places are in the text, and the bound on an element's attributes that
// is checked before the reader sees the text.

#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <string_view>

namespace kvizor::import {

// How many attributes an element may have; KVTML's have at most a few.
inline constexpr std::size_t maxKvtmlAttributes = 256;

// Where the first element with more than maxKvtmlAttributes attributes is, when one
// is: Qt's reader takes time in the square of an element's attributes.
std::optional<std::size_t> tooManyAttributes(std::string_view text);

// The UTF-8 offset in `text` of each UTF-16 offset that the XML reader gives, asked
// for in increasing order.
class SourceOffsets {
public:
    explicit SourceOffsets(std::string_view text) : text_(text) {}
    std::size_t of(qint64 units);

private:
    std::string_view text_;
    std::size_t byte_ = 0;
    qint64 units_ = 0;
};

}  // namespace kvizor::import
