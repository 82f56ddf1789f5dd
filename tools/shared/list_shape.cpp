// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/list_shape.h"

#include "text/hex_digit.h"
#include "tools/shared/tool_text.h"

namespace kvizor::check {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool startsLikeNumber(std::string_view run)
{
    if (run.empty()) return false;
    if (isDigit(run[0])) return true;
    if (run.size() < 2) return false;
    if (run[0] == '+' || run[0] == '-') return isDigit(run[1]);
    if (run[0] == '$' || run[0] == 'x' || run[0] == 'X') return text::hexDigitValue(run[1]) >= 0;
    return false;
}

std::string listShape(std::string_view line)
{
    if (line.find('\t') != std::string_view::npos) return tools::toolText("kvizor-check", "a tab-separated list");
    if (line.find(';') != std::string_view::npos) return tools::toolText("kvizor-check", "a list separated by \";\"");
    if (line.find(',') != std::string_view::npos)
        return tools::toolText("kvizor-check", "a comma-separated (CSV) list");
    if (line.find(" - ") != std::string_view::npos)
        return tools::toolText("kvizor-check", "a list of \"word - word\" pairs");
    if (line.find(" = ") != std::string_view::npos)
        return tools::toolText("kvizor-check", "a list of \"word = word\" pairs");
    return tools::toolText("kvizor-check", "a list of words");
}

}  // namespace kvizor::check
