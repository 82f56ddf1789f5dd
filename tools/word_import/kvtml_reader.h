// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// KVTML, the XML vocabulary format of the KDE trainers, versions 1 (<e> entries of
// <o> and <t>) and 2 (<identifiers> with locales, <entry> of <translation>). The
// languages come from the locales, so a file whose first language is Slovak still
// reads the right way round.
//
// The XML is read by Qt's stream reader. A hostile file gets an error, never a
// reading of another file or unbounded growth: a DTD that declares entities,
// references to entities it does not know, and nesting deeper than any vocabulary
// needs are refused.

#include "tools/word_import/field_text.h"
#include "tools/word_import/read_outcome.h"

#include <cstddef>
#include <string_view>

namespace kvizor::import {

// How deep elements may nest; KVTML 2 needs six levels, its lesson folders a few more.
inline constexpr int maxKvtmlDepth = 64;

// Whether `text` looks like XML: it begins with "<", and with an XML declaration, a
// document type, "<kvtml", or a first line that no pair separator splits.
bool looksLikeXml(std::string_view text);

// Reads the decoded text (the XML declaration's encoding was applied in decoding);
// throws ImportError.
void readKvtml(std::string_view text, PairSink& sink, ReadOutcome& outcome);

}  // namespace kvizor::import
