// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a compiled translation (the .qm file lrelease makes) is whole. Qt's
// translator checks little of what it loads and later reads wherever the file's
// tables point: one byte flipped in a length or an offset makes QTranslator::translate
// read outside the file and crash. So every part of the file is followed here the way
// the translator follows it, and a file is sound only when each part lies inside it:
// the blocks, the hash table (sorted, each entry pointing at the start of a message),
// and every message, item by item, to its end mark. Only the blocks a translation of
// ours has are allowed: no dependencies on other files, no context table.
// Free of Qt: the build runs it over each file it compiles (qm_check), the programs
// over what they load (translations.cpp).

#include <cstddef>
#include <span>
#include <string>

namespace kvizor {

// What is wrong with `bytes` as a compiled translation, in a few words for the build's
// message ("message 12 runs past the end of its block"); empty when it is sound.
std::string compiledTranslationFault(std::span<const unsigned char> bytes);

}  // namespace kvizor
