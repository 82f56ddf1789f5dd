// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/ods_reader.h"

#include "tools/word_import/odf_text.h"
#include "tools/word_import/office_part.h"
#include "tools/word_import/read_outcome.h"
#include "tools/word_import/spreadsheet_text.h"
#include "tools/shared/tool_text.h"

namespace kvizor::import {

namespace {

std::uint64_t repeats(const OfficePart& xml, const char* attribute)
{
    bool ok = false;
    const qulonglong count = xml.attribute(attribute).toULongLong(&ok);
    return ok && count > 0 ? count : 1;
}

class OdsReader {
public:
    explicit OdsReader(const std::string& bytes) : xml_(bytes, "content.xml") {}

    std::vector<Sheet> read()
    {
        while (xml_.next()) {
            if (xml_.isStart("table") && tableDepth_++ == 0) {
                sheets_.push_back(Sheet{toUtf8(xml_.attribute("name")), {}});
                row_ = 0;
                inRow_ = false;
                inCell_ = false;
            } else if (xml_.isEnd("table")) {
                --tableDepth_;
            } else if (tableDepth_ == 1 && xml_.isStart("table-row")) {
                startRow();
            } else if (tableDepth_ == 1 && inRow_ && xml_.isEnd("table-row")) {
                endRow();
            } else if (tableDepth_ == 1 && inRow_ &&
                       (xml_.isStart("table-cell") || xml_.isStart("covered-table-cell"))) {
                inCell_ = true;
                paragraphs_ = 0;
                text_.clear();
                cellRepeats_ = repeats(xml_, "number-columns-repeated");
            } else if (inCell_ && tableDepth_ == 1 && (xml_.isEnd("table-cell") || xml_.isEnd("covered-table-cell"))) {
                endCell();
            } else if (inCell_ && xml_.isStart("p") && !text_.skipping()) {
                // Paragraphs after the first begin on a line of their own.
                if (paragraphs_++ > 0) text_.lineBreak();
            } else if (inCell_ && xml_.depth() > 0) {
                text_.take(xml_);
            }
        }
        for (Sheet& sheet : sheets_)
            std::erase_if(sheet.rows, [](const TableRow& row) { return row.cells.empty(); });
        return std::move(sheets_);
    }

private:
    void startRow()
    {
        rowRepeats_ = repeats(xml_, "number-rows-repeated");
        column_ = 0;
        inRow_ = true;
        sheets_.back().rows.push_back(TableRow{{}, Place{row_ + 1, 1}});
    }

    void endRow()
    {
        inRow_ = false;
        Sheet& sheet = sheets_.back();
        // A repeated row with text stands for that many rows of it; an empty one (the
        // million rows to the sheet's end) only moves the count on.
        if (!sheet.rows.back().cells.empty() && rowRepeats_ > 1) {
            const TableRow row = sheet.rows.back();
            budget_.spend((rowRepeats_ - 1) * row.cells.size());
            for (std::uint64_t i = 1; i < rowRepeats_; ++i) {
                TableRow copy = row;
                copy.place.line = row_ + 1 + i;
                for (TableCell& cell : copy.cells) cell.place.line = copy.place.line;
                sheet.rows.push_back(std::move(copy));
            }
        }
        row_ += rowRepeats_;
    }

    void endCell()
    {
        inCell_ = false;
        const QString& text = text_.text();
        if (!text.isEmpty()) {
            TableRow& row = sheets_.back().rows.back();
            const std::string utf8 = toUtf8(text);
            for (std::uint64_t i = 0; i < cellRepeats_; ++i)
                placeCell(row, TableCell{utf8, Place{row_ + 1, column_ + 1 + i}}, budget_);
        }
        column_ += cellRepeats_;
        text_.clear();
    }

    OfficePart xml_;
    std::vector<Sheet> sheets_;
    CellBudget budget_;
    OdfText text_;
    int tableDepth_ = 0;
    bool inRow_ = false;  // cells count only inside a row
    bool inCell_ = false;
    int paragraphs_ = 0;
    std::uint64_t row_ = 0;
    std::uint64_t column_ = 0;
    std::uint64_t rowRepeats_ = 1;
    std::uint64_t cellRepeats_ = 1;
};

}  // namespace

std::string odfMimeType(ZipArchive& zip)
{
    const std::optional<std::string> type = zip.read("mimetype");
    if (!type || type->size() > 200) return {};
    return *type;
}

bool isOds(ZipArchive& zip)
{
    return odfMimeType(zip) == "application/vnd.oasis.opendocument.spreadsheet";
}

std::vector<Sheet> readOds(ZipArchive& zip)
{
    const std::optional<std::string> content = zip.read("content.xml");
    if (!content) throw ImportError(tools::toolText("kvizor-import", "a damaged spreadsheet: it has no content.xml"));
    std::vector<Sheet> sheets = OdsReader(*content).read();
    if (sheets.empty()) throw ImportError(tools::toolText("kvizor-import", "a damaged spreadsheet: it has no table"));
    return sheets;
}

}  // namespace kvizor::import
