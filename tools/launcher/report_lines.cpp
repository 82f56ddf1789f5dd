// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/report_lines.h"

#include "tools/word_import/decoded_text.h"

#include <QFile>

#include <algorithm>
#include <map>

namespace kvizor {

namespace {

// A line longer than this is shown cut, as no dialog shows more of it.
constexpr std::size_t longestShown = 200;

}  // namespace

void attachLineTexts(const QByteArray& list, import::ImportReport& report)
{
    std::map<std::uint64_t, std::string> wanted;
    for (const import::ReportedPlace& place : report.leftOut)
        if (place.line > 0) wanted[place.line];
    for (const import::ReportedChange& change : report.changes)
        if (change.line > 0) wanted[change.line];
    if (wanted.empty()) return;

    QFile file(QFile::decodeName(list));
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    const import::DecodedText decoded = import::decodeText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    const std::string_view text = decoded.utf8;

    std::uint64_t line = 1;
    auto next = wanted.begin();
    for (std::size_t start = 0; start <= text.size() && next != wanted.end(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (line == next->first) {
            std::string_view shown = text.substr(start, end - start);
            if (!shown.empty() && shown.back() == '\r') shown.remove_suffix(1);
            next->second = std::string(shown.substr(0, longestShown));
            ++next;
        }
        start = end + 1;
    }
    for (import::ReportedPlace& place : report.leftOut)
        if (const auto found = wanted.find(place.line); found != wanted.end()) place.lineText = found->second;
    for (import::ReportedChange& change : report.changes)
        if (const auto found = wanted.find(change.line); found != wanted.end()) change.lineText = found->second;
}

}  // namespace kvizor
