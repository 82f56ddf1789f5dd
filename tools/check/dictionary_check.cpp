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

    void entry(const Entry& entry)
    {
        ++entries_;
        const TextPlace textPlace{entry.line, entry.column + entry.numberRunLength};
        std::optional<std::int32_t> number = entry.number;
        if (!number) {
            invalid_ = true;
            if (entry.line == 1 && entry.column == 1 && entry.run().starts_with(byteOrderMark)) {
                byteOrderMark_ = true;
                // The entry is judged as it will read once the mark is gone.
                number = parseEntryNumber(entry.run().substr(byteOrderMark.size()));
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
        std::string firstPart;
        std::string secondPart;
        appendSplitText(entry.lineText, firstPart, secondPart);
        numbering_.add(*number, entry.line, entry.column, std::move(firstPart), std::move(secondPart));
    }

    std::vector<Diagnostic> finish(const std::optional<InOutError>& failure)
    {
        if (byteOrderMark_) located_.push_back(byteOrderMarkFinding());
        if (utf8Lines_ > 0) located_.push_back(utf8Finding());
        if (!failure) numbering_.finish(!invalid_, located_);
        std::stable_sort(located_.begin(), located_.end(), [](const Diagnostic& a, const Diagnostic& b) {
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        });

        std::vector<Diagnostic> all = std::move(located_);
        if (failure) {
            all.push_back({Severity::error, 0, 0, failure->what()});
        } else if (entries_ == 0) {
            all.push_back({Severity::error, 0, 0, "no entries: every question is empty"});
        } else if (!invalid_) {
            if (auto count = numbering_.countFinding()) all.push_back(*count);
        }
        return all;
    }

private:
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
    bool invalid_ = false;
    bool byteOrderMark_ = false;
    std::uint64_t utf8Lines_ = 0;
    TextPlace firstUtf8_;
};

}  // namespace

std::vector<Diagnostic> checkDictionary(const std::string& path)
{
    DictionaryCheck check(path);
    std::optional<InOutError> failure;
    try {
        DictionaryFile file(path);
        file.open();
        EntryReader reader(file);
        Entry entry;
        while (reader.next(entry, TextSelection::all())) check.entry(entry);
        file.close();
    } catch (const InOutError& error) {
        failure = error;
    }
    return check.finish(failure);
}

}  // namespace kvizor::check
