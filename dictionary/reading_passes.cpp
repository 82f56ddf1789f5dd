// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/reading_passes.h"

#include "dictionary/block_scan/block_scan.h"
#include "dictionary/entry_reader.h"
#include "dictionary/entry_syntax.h"

#include <exception>

namespace kvizor {

namespace {

// Releases the file when a pass leaves by a failure.
class ReleaseOnFailure {
public:
    explicit ReleaseOnFailure(DictionaryFile& file) : file_(file) {}
    ~ReleaseOnFailure()
    {
        if (std::uncaught_exceptions() > exceptions_) file_.release();
    }
    ReleaseOnFailure(const ReleaseOnFailure&) = delete;
    ReleaseOnFailure& operator=(const ReleaseOnFailure&) = delete;

private:
    DictionaryFile& file_;
    int exceptions_ = std::uncaught_exceptions();
};

}  // namespace

void countEntries(DictionaryFile& file, std::int32_t& entryCount)
{
    file.open();
    {
        ReleaseOnFailure guard(file);
        EntryReader reader(file);
        Entry entry;
        for (;;) {
            if (std::optional<std::int32_t> last = reader.passPlainEntriesForCount()) entryCount = *last;
            if (!reader.next(entry, TextSelection::none())) break;
            if (!entry.number) throw InOutError::invalidNumber();
            entryCount = *entry.number;
        }
    }
    file.close();
}

void lookupEntry(DictionaryFile& file, std::int32_t number, std::string& questionWord,
                 std::string& answerWord)
{
    file.open();
    ReleaseOnFailure guard(file);
    EntryReader reader(file);
    Entry entry;
    const TextSelection selection = TextSelection::of(number);
    scan::LookupTarget lookup(number, questionWord, answerWord);
    const SplitParts parts{&questionWord, &answerWord};
    for (;;) {
        reader.passPlainEntriesForLookup(lookup);
        if (!reader.next(entry, selection, parts)) break;
        if (!entry.number) throw InOutError::invalidNumber();
    }
}

void closeDictionary(DictionaryFile& file) { file.close(); }

}  // namespace kvizor
