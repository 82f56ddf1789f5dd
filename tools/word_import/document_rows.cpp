// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/document_rows.h"

#include "tools/word_import/office_part.h"
#include "tools/word_import/spreadsheet_text.h"

namespace kvizor::import {

void DocumentRows::paragraph(const QString& text)
{
    if (tableRows_ > 0) {
        if (cellHasParagraph_) cellText_ += u'\n';
        cellText_ += text;
        cellHasParagraph_ = true;
        return;
    }
    for (const QStringView line : QStringView(text).split(u'\n')) {
        ++row_;
        if (line.trimmed().isEmpty()) continue;
        sheet_.rows.push_back(TableRow{{TableCell{toUtf8(line), Place{row_, 1}}}, Place{row_, 1}});
    }
}

void DocumentRows::beginTableRow()
{
    if (tableRows_++ > 0) return;
    ++row_;
    cell_ = 0;
    tableRow_ = TableRow{{}, Place{row_, 1}};
}

void DocumentRows::beginCell()
{
    if (tableRows_ != 1) return;
    ++cell_;
    cellText_.clear();
    cellHasParagraph_ = false;
}

void DocumentRows::endCell()
{
    if (tableRows_ != 1) return;
    if (!cellText_.trimmed().isEmpty())
        placeCell(tableRow_, TableCell{toUtf8(cellText_), Place{row_, cell_}}, budget_);
    cellText_.clear();
}

void DocumentRows::endTableRow()
{
    if (tableRows_ == 0 || --tableRows_ > 0) return;
    if (!tableRow_.cells.empty()) sheet_.rows.push_back(std::move(tableRow_));
    tableRow_ = TableRow{};
}

Sheet DocumentRows::finish() { return std::move(sheet_); }

}  // namespace kvizor::import
