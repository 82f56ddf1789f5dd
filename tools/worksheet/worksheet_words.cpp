// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/worksheet/worksheet_words.h"

#include "dictionary/entry_syntax.h"
#include "text/code_page_1250.h"
#include "tools/shared/entry_reading.h"

#include <filesystem>

namespace kvizor::worksheet {

namespace {

// Each entry the quiz can ask as a pair handed to `pair` with its two parts, each
// other one to `passedOver`; the failure that ended the reading, if one did.
template <class Pair, class PassedOver>
std::optional<InOutError> forEachPair(const std::string& dictionary, Pair pair, PassedOver passedOver)
{
    return check::readEntries(dictionary, posixFileAccess(), [&](const Entry& entry) {
        const SplitText parts = splitEntryText(entry.lineText);
        if (!entry.number || parts.firstPart.empty() || parts.secondPart.empty()) passedOver();
        else pair(entry, parts);
    });
}

}  // namespace

WorksheetWords readWorksheetWords(const std::string& dictionary)
{
    WorksheetWords words;
    const auto failure = forEachPair(
        dictionary,
        [&](const Entry& entry, const SplitText& parts) {
            words.pairs.push_back(
                {text::utf8FromCp1250(parts.firstPart), text::utf8FromCp1250(parts.secondPart), entry.line});
        },
        [&] { ++words.passedOver; });
    if (failure) {
        words.pairs.clear();
        words.failure = failure->what();
    }
    return words;
}

std::uint64_t countWorksheetPairs(const std::string& dictionary)
{
    std::uint64_t pairs = 0;
    const auto failure = forEachPair(dictionary, [&](const Entry&, const SplitText&) { ++pairs; }, [] {});
    return failure ? 0 : pairs;
}

std::string listName(const std::string& dictionary)
{
    const std::filesystem::path path = std::filesystem::absolute(dictionary).lexically_normal();
    if (path.filename() == dictionaryFileName && path.has_parent_path() && path.parent_path().has_filename())
        return path.parent_path().filename().string();
    return path.stem().string();
}

}  // namespace kvizor::worksheet
