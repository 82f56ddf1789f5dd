// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/import_preview.h"

#include "dictionary/entry_syntax.h"
#include "text/code_page_1250.h"
#include "tools/shared/entry_reading.h"
#include "tools/shared/memory_file_access.h"
#include "tools/word_import/import_run.h"

#include <sstream>

namespace kvizor::import {

ImportPreview previewImport(const std::string& path, const ReadChoices& choices,
                            const std::optional<std::string>& encoding)
{
    ImportOptions options;
    options.inputs = {path};
    options.choices = choices;
    options.encoding = encoding;
    // What the import chose, and why, is shown beside the pairs.
    options.explain = true;
    ImportPreview preview;
    std::ostringstream dictionary;
    std::ostringstream findings;
    preview.status = runImport(options, dictionary, findings, {}, posixFileAccess(), &preview.report);
    if (preview.status == 2) return preview;
    // The pairs read back from the dictionary the import made, by the program's own
    // reader: what the quiz will ask, not what the import meant to write.
    const std::string bytes = std::move(dictionary).str();
    tools::MemoryFileAccess memory(bytes);
    check::readEntries("", memory, [&](const Entry& entry) {
        const SplitText parts = splitEntryText(entry.lineText);
        preview.pairs.push_back({text::utf8FromCp1250(parts.firstPart), text::utf8FromCp1250(parts.secondPart)});
    });
    return preview;
}

}  // namespace kvizor::import
