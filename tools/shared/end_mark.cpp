// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/end_mark.h"

#include "dictionary/dictionary_file.h"
#include "tools/shared/memory_file_access.h"

namespace kvizor::tools {

std::optional<EndMark> findEndMark(std::string_view bytes)
{
    // Reading from memory cannot fail, and no entry's text is kept: only where the
    // reader stops is wanted.
    MemoryFileAccess memory(bytes);
    DictionaryFile file(dictionaryFileName, memory);
    file.open();
    EntryReader reader(file);
    Entry entry;
    while (reader.next(entry, TextSelection::none())) {
    }
    file.close();
    return reader.endMark();
}

std::string_view bytesBeforeEndMark(std::string_view bytes)
{
    const auto mark = findEndMark(bytes);
    return mark ? bytes.substr(0, static_cast<std::size_t>(mark->offset)) : bytes;
}

}  // namespace kvizor::tools
