#include "tools/check/dictionary_check.h"

#include "dictionary/dictionary_file.h"
#include "dictionary/entry_reader.h"
#include "tools/check/entry_text_check.h"
#include "tools/check/message_text.h"
#include "dictionary/number_syntax.h"
#include "tools/check/numbering_check.h"
#include "tools/check/utf8_sequence.h"

#include <algorithm>
#include <optional>

namespace kvizor::check {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The state of one check as the entries go by.
class DictionaryCheck {
public:
    explicit DictionaryCheck(const std::string& path) : path_(path) {}

    // First reading: every entry in file order.
    void entry(const Entry& entry)
    {
        ++entries_;
        const TextPlace textPlace{entry.line, entry.column + entry.numberRunLength};
        const std::optional<std::int32_t> number = judgedNumber(entry);
        if (!entry.number) {
            invalid_ = true;
            if (startsWithByteOrderMark(entry)) {
                byteOrderMark_ = true;
            } else {
                located_.push_back({Severity::error, entry.line, entry.column,
                                    "invalid number " + quotedWord(entry.run()) +
                                        ": every pass of the program fails with \"Invalid numeric input\""});
            }
        }
        if (auto at = findUtf8Sequence(entry.lineText)) {
            if (utf8Lines_++ == 0) firstUtf8_ = TextPlace{textPlace.line, textPlace.column + *at};
        }
        if (!number) return;
        checkEntryText(entry.lineText, textPlace, located_);
        numbering_.add(*number, entry.line, entry.column);
    }

    // Between the readings: the numbering findings, and whether they need a second.
    bool analyse()
    {
        numbering_.analyse(!invalid_);
        return numbering_.needsSecondReading();
    }

    // Second reading: every entry again, for the places and words of those findings.
    void revisit(const Entry& entry)
    {
        const std::optional<std::int32_t> number = judgedNumber(entry);
        if (!number) return;
        if (!numbering_.revisit(revisited_++, *number, entry.line, entry.column, entry.lineText)) changed_ = true;
    }

    std::vector<Diagnostic> finish(const std::optional<InOutError>& failure)
    {
        if (byteOrderMark_) located_.push_back(byteOrderMarkFinding());
        if (utf8Lines_ > 0) located_.push_back(utf8Finding());
        if (!failure) numbering_.finish(located_);
        std::stable_sort(located_.begin(), located_.end(), [](const Diagnostic& a, const Diagnostic& b) {
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        });

        std::vector<Diagnostic> all = std::move(located_);
        if (failure) {
            all.push_back({Severity::error, 0, 0, failure->what()});
        } else if (changed_) {
            all.push_back({Severity::error, 0, 0, "the file changed while it was checked: check it again"});
        } else if (entries_ == 0) {
            all.push_back({Severity::error, 0, 0, "no entries: every question is empty"});
        } else if (!invalid_) {
            if (auto count = numbering_.countFinding()) all.push_back(*count);
        }
        return all;
    }

private:
    static bool startsWithByteOrderMark(const Entry& entry)
    {
        return entry.line == 1 && entry.column == 1 && entry.run().starts_with(byteOrderMark);
    }

    // The entry's number; an entry behind a byte-order mark is judged as it will read
    // once the mark is gone.
    static std::optional<std::int32_t> judgedNumber(const Entry& entry)
    {
        if (!entry.number && startsWithByteOrderMark(entry))
            return parseEntryNumber(entry.run().substr(byteOrderMark.size()));
        return entry.number;
    }

    // The conversion that turns the file into code page 1250, mark and all.
    std::string conversion() const
    {
        const std::string file = shellWord(path_);
        const std::string converted = shellWord(path_ + ".cp1250");
        if (byteOrderMark_) return "tail -c +4 " + file + " | iconv -f UTF-8 -t CP1250 > " + converted;
        return "iconv -f UTF-8 -t CP1250 " + file + " > " + converted;
    }

    Diagnostic byteOrderMarkFinding() const
    {
        std::string message =
            "UTF-8 byte-order mark before the first number: every pass of the program fails with \"Invalid numeric "
            "input\"";
        // With UTF-8 text as well, the conversion that its warning gives drops the mark too.
        if (utf8Lines_ == 0)
            message += "; remove it: tail -c +4 " + shellWord(path_) + " > " + shellWord(path_ + ".new");
        return {Severity::error, 1, 1, std::move(message)};
    }

    Diagnostic utf8Finding() const
    {
        const std::string lines = utf8Lines_ == 1 ? "1 line" : std::to_string(utf8Lines_) + " lines";
        return {Severity::warning, firstUtf8_.line, firstUtf8_.column,
                "text looks like UTF-8, not code page 1250 (" + lines +
                    "): the quiz shows and expects wrong letters; convert it: " + conversion()};
    }

    std::string path_;
    std::vector<Diagnostic> located_;
    NumberingCheck numbering_;
    std::uint64_t entries_ = 0;
    std::size_t revisited_ = 0;
    bool changed_ = false;
    bool invalid_ = false;
    bool byteOrderMark_ = false;
    std::uint64_t utf8Lines_ = 0;
    TextPlace firstUtf8_;
};

}  // namespace

namespace {

// Reads the file from its start to its end with the program's reader and hands every
// entry, text and all, to `visit`; the failure that ended the reading, if one did.
template <class Visit>
std::optional<InOutError> readEntries(const std::string& path, Visit visit)
{
    try {
        DictionaryFile file(path);
        file.open();
        EntryReader reader(file);
        Entry entry;
        while (reader.next(entry, TextSelection::all())) visit(entry);
        file.close();
    } catch (const InOutError& error) {
        return error;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Diagnostic> checkDictionary(const std::string& path)
{
    DictionaryCheck check(path);
    std::optional<InOutError> failure = readEntries(path, [&](const Entry& entry) { check.entry(entry); });
    if (!failure && check.analyse())
        failure = readEntries(path, [&](const Entry& entry) { check.revisit(entry); });
    return check.finish(failure);
}

}  // namespace kvizor::check
