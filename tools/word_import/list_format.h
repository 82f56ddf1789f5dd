// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The kinds of list the import reads, one row each in one table (list_format.cpp):
// the format's name, how a file is told to be one, how it is read, and how the note
// describes it. A new format is a new row there and a reader in a file of its own.

#include "tools/word_import/decoded_text.h"
#include "tools/word_import/list_reader.h"
#include "tools/word_import/read_choices.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kvizor::import {

// What a format is told from: the file's own bytes (a container, before any
// decoding) or its text once decoded.
enum class Told { byBytes, byText };

struct ListInput {
    std::string_view fileName;
    std::string_view bytes;  // the whole file as it is
    // The decoded text and how it was decoded; only for the formats told by their text.
    std::string_view text;
    const DecodedText* decoded = nullptr;
    const ReadChoices* choices = nullptr;

    const ReadChoices& chosen() const;
};

struct ListFormat {
    std::string_view name;  // the --format NAME
    Told told;
    // Whether the input is a list of this format (rows are asked in order).
    bool (*tells)(const ListInput& input);
    // Reads the list far enough to hand its pairs over; throws ImportError when it is
    // damaged or not of this format after all.
    std::unique_ptr<ListReader> (*open)(const ListInput& input);
    // How it was read, for the note: "UTF-8, pairs split by \";\"".
    std::string (*describe)(const ListInput& input, const ReadOutcome& outcome);
};

// Every row, in the order they are asked: the containers first, the text formats
// after, plain pairs last, which take any text.
std::span<const ListFormat> listFormats();

// The row of that --format NAME, or none.
const ListFormat* formatNamed(std::string_view name);

// "pairs, kvtml, flashcards or kvizor", for the message about an unknown name.
std::string formatNames();

// The first row told by the input's bytes, or none.
const ListFormat* formatOfBytes(const ListInput& input);
// The first row told by the input's text (plain pairs at worst).
const ListFormat& formatOfText(const ListInput& input);

// The text before a Ctrl-Z that stands alone on the last line, the old end-of-file
// mark of DOS editors; the text itself when there is none.
std::string_view withoutEndOfFileMark(std::string_view text);

}  // namespace kvizor::import
