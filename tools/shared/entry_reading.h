// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionary_file.h"
#include "dictionary/entry_reader.h"
#include "dictionary/file_access.h"
#include "dictionary/in_out_error.h"

#include <optional>
#include <string>

namespace kvizor::check {

// Reads the file from its start to its end with the program's reader and hands every
// entry, text and all, to `visit`; the failure that ended the reading, if one did.
// `endMark` is the Ctrl-Z where the program stops reading, when one is there.
template <class Visit>
std::optional<InOutError> readEntries(const std::string& path, FileAccess& access, Visit visit,
                                      std::optional<EndMark>& endMark)
{
    try {
        DictionaryFile file(path, access);
        file.open();
        EntryReader reader(file);
        Entry entry;
        while (reader.next(entry, TextSelection::all())) visit(entry);
        endMark = reader.endMark();
        file.close();
    } catch (const InOutError& error) {
        return error;
    }
    return std::nullopt;
}

template <class Visit>
std::optional<InOutError> readEntries(const std::string& path, FileAccess& access, Visit visit)
{
    std::optional<EndMark> endMark;
    return readEntries(path, access, visit, endMark);
}

}  // namespace kvizor::check
