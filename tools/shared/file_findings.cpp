// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/file_findings.h"

#include "tools/shared/message_text.h"

namespace kvizor::check {

namespace {

constexpr std::string_view failsEveryPass = "every pass of the program fails with \"Invalid numeric input\"";

std::string lineCount(std::uint64_t lines) { return lines == 1 ? "1 line" : std::to_string(lines) + " lines"; }

}  // namespace

Diagnostic utf16Finding(std::string_view path, std::string_view encoding)
{
    return {Severity::error, 1, 1,
            std::string(encoding) + " text (it begins with that byte-order mark), not code page 1250: " +
                std::string(failsEveryPass) + "; make a dictionary of it: " + importCommand(path)};
}

Diagnostic loneCarriageReturnFinding(std::string_view path, const ByteSurvey& survey)
{
    return {Severity::error, survey.firstLoneLine, survey.firstLoneColumn,
            "lines end with a carriage return alone (" + std::to_string(survey.loneCarriageReturns) +
                " of them, the first here): the program ends no line there and reads the lines as one; make a "
                "dictionary of it: " +
                importCommand(path)};
}

Diagnostic unnumberedListFinding(std::string_view path, std::string_view shape, std::uint64_t lines,
                                 std::uint64_t line, std::uint64_t column)
{
    return {Severity::error, line, column,
            std::string(lines == 1 ? "no number on this line" : "no number on " + lineCount(lines) + ", the first here") +
                ": this is " + std::string(shape) +
                ", not a numbered dictionary, and " + std::string(failsEveryPass) +
                "; make a dictionary of it: " + importCommand(path)};
}

Diagnostic byteOrderMarkFinding(std::string_view path, bool utf8Text)
{
    std::string message = "UTF-8 byte-order mark before the first number: " + std::string(failsEveryPass);
    if (!utf8Text)
        message += "; remove it: tail -c +4 " + shellWord(path) + " > " + shellWord(std::string(path) + ".new");
    return {Severity::error, 1, 1, std::move(message)};
}

Diagnostic utf8Finding(std::string_view path, std::uint64_t lines, std::uint64_t line, std::uint64_t column)
{
    return {Severity::warning, line, column,
            "text looks like UTF-8, not code page 1250 (" + lineCount(lines) +
                "): the quiz shows and expects wrong letters; make a code page 1250 dictionary of it: " +
                importCommand(path)};
}

}  // namespace kvizor::check
