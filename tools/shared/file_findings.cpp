// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/file_findings.h"

#include "tools/shared/message_text.h"
#include "tools/shared/tool_text.h"

namespace kvizor::check {

namespace {

std::string failsEveryPass()
{
    return tools::toolText("kvizor-check", "every pass of the program fails with \"Invalid numeric input\"");
}

}  // namespace

Diagnostic utf16Finding(std::string_view path, std::string_view encoding)
{
    return {
        Severity::error, 1, 1,
        tools::withArgs(tools::toolText("kvizor-check",
                                        "%1 text (it begins with that byte-order mark), not code page 1250: %2; make a "
                                        "dictionary of it: %3"),
                        {encoding, failsEveryPass(), importCommand(path)})};
}

Diagnostic loneCarriageReturnFinding(std::string_view path, const ByteSurvey& survey)
{
    return {Severity::error, survey.firstLoneLine, survey.firstLoneColumn,
            tools::withArgs(
                tools::toolText("kvizor-check",
                                "lines end with a carriage return alone (%1 of them, the first here): the program "
                                "ends no line there and reads the lines as one; make a dictionary of "
                                "it: %2"),
                {std::to_string(survey.loneCarriageReturns), importCommand(path)})};
}

Diagnostic unnumberedListFinding(std::string_view path, std::string_view shape, std::uint64_t lines,
                                 std::uint64_t line, std::uint64_t column)
{
    return {Severity::error, line, column,
            tools::withArgs(lines == 1
                                ? tools::toolText("kvizor-check",
                                                  "no number on this line: this is %2, not a numbered dictionary, and "
                                                  "%3; make a dictionary of it: %4")
                                : tools::toolText("kvizor-check",
                                                  "no number on %1 lines, the first here: this is %2, not a numbered "
                                                  "dictionary, and %3; make a dictionary of it: %4"),
                            {std::to_string(lines), shape, failsEveryPass(), importCommand(path)})};
}

Diagnostic byteOrderMarkFinding(std::string_view path, bool utf8Text)
{
    std::string message = tools::withArgs(
        tools::toolText("kvizor-check", "UTF-8 byte-order mark before the first number: %1"), {failsEveryPass()});
    if (!utf8Text) {
        message += tools::withArgs(tools::toolText("kvizor-check", "; remove it: %1"),
                                   {"tail -c +4 " + shellWord(path) + " > " + shellWord(std::string(path) + ".new")});
    }
    return {Severity::error, 1, 1, std::move(message)};
}

Diagnostic utf8Finding(std::string_view path, std::uint64_t lines, std::uint64_t line, std::uint64_t column)
{
    return {Severity::warning, line, column,
            tools::withArgs(
                lines == 1 ? tools::toolText("kvizor-check",
                                             "text looks like UTF-8, not code page 1250 (1 line): the quiz shows and "
                                             "expects wrong letters; make a code page 1250 dictionary "
                                             "of it: %2")
                           : tools::toolText("kvizor-check",
                                             "text looks like UTF-8, not code page 1250 (%1 lines): the quiz shows "
                                             "and expects wrong letters; make a code page 1250 "
                                             "dictionary of it: %2"),
                {std::to_string(lines), importCommand(path)})};
}

}  // namespace kvizor::check
