// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/xlsx_reader.h"

#include "tools/word_import/office_package.h"
#include "tools/word_import/office_part.h"
#include "tools/word_import/read_outcome.h"
#include "tools/word_import/spreadsheet_text.h"
#include "tools/shared/tool_text.h"

#include <charconv>

namespace kvizor::import {

namespace {

const std::string defaultWorkbook = "xl/workbook.xml";

std::string requiredPart(ZipArchive& zip, const std::string& name)
{
    std::optional<std::string> bytes = zip.read(name);
    if (!bytes)
        throw ImportError(tools::withArgs(tools::toolText("kvizor-import", "a damaged workbook: it has no %1"), {name}));
    return std::move(*bytes);
}

// The text of each <si>: its runs' <t>, without the phonetic guide (<rPh>).
std::vector<std::string> sharedStrings(ZipArchive& zip, const std::string& workbook)
{
    std::vector<std::string> strings;
    const std::string name = relatedPart(zip, workbook, "sharedStrings", "xl/sharedStrings.xml");
    const std::optional<std::string> bytes = zip.read(name);
    if (!bytes) return strings;
    OfficePart xml(*bytes, name);
    QString text;
    bool inText = false;
    int phonetic = 0;
    while (xml.next()) {
        if (xml.isStart("si")) text.clear();
        else if (xml.isEnd("si")) strings.push_back(toUtf8(text));
        else if (xml.isStart("rPh")) ++phonetic;
        else if (xml.isEnd("rPh")) --phonetic;
        else if (xml.isStart("t")) inText = phonetic == 0;
        else if (xml.isEnd("t")) inText = false;
        else if (inText && xml.token() == QXmlStreamReader::Characters) text += xml.text();
    }
    return strings;
}

std::uint64_t number(QStringView text)
{
    std::uint64_t value = 0;
    const QByteArray digits = text.toLatin1();
    std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
    return value;
}

class SheetReader {
public:
    SheetReader(const std::vector<std::string>& strings, CellBudget& budget) : strings_(strings), budget_(budget) {}

    Sheet read(const std::string& bytes, const std::string& part, std::string name)
    {
        Sheet sheet{std::move(name), {}};
        OfficePart xml(bytes, part);
        std::uint64_t rowNumber = 0;
        while (xml.next()) {
            if (xml.isStart("row")) {
                const std::uint64_t given = number(xml.attribute("r"));
                rowNumber = given > 0 ? given : rowNumber + 1;
                column_ = 0;
                sheet.rows.push_back(TableRow{{}, Place{rowNumber, 1}});
            } else if (xml.isStart("c") && !sheet.rows.empty()) {
                startCell(xml);
            } else if (xml.isEnd("c") && inCell_) {
                endCell(sheet.rows.back());
            } else if (inCell_ && (xml.isStart("v") || xml.isStart("t"))) {
                // An inline string's runs, or the value: all of it the cell's text.
                collecting_ = true;
            } else if (inCell_ && xml.isStart("rPh")) {
                ++phonetic_;
            } else if (inCell_ && xml.isEnd("rPh")) {
                --phonetic_;
            } else if (xml.isEnd("v") || xml.isEnd("t")) {
                collecting_ = false;
            } else if (collecting_ && phonetic_ == 0 && xml.token() == QXmlStreamReader::Characters) {
                value_ += xml.text();
            }
        }
        // Rows with no text are no rows to read.
        std::erase_if(sheet.rows, [](const TableRow& row) { return row.cells.empty(); });
        return sheet;
    }

private:
    void startCell(const OfficePart& xml)
    {
        inCell_ = true;
        value_.resize(0);  // keeps its room: a sheet has a million cells
        type_ = xml.attribute("t");
        const QByteArray reference = xml.attribute("r").toLatin1();
        const auto column = referenceColumn(std::string_view(reference.constData(), static_cast<std::size_t>(reference.size())));
        column_ = column ? *column : column_ + 1;
    }

    void endCell(TableRow& row)
    {
        inCell_ = false;
        collecting_ = false;
        std::string text;
        if (type_ == QLatin1String("s")) {
            const std::uint64_t index = number(value_);
            if (value_.isEmpty() || index >= strings_.size())
                throw ImportError(tools::toolText("kvizor-import",
                                                  "a damaged workbook: a cell names a shared string it does not have"),
                                  Place{row.place.line, column_});
            text = strings_[index];
        } else if (type_.isEmpty() || type_ == QLatin1String("n")) {
            text = generalNumber(toUtf8(value_));
        } else if (type_ == QLatin1String("b")) {
            text = value_ == QLatin1String("1") ? "TRUE" : "FALSE";
        } else {
            text = toUtf8(value_);  // str, inlineStr, e, d: the text itself
        }
        if (text.empty() || column_ == 0) return;
        placeCell(row, TableCell{std::move(text), Place{row.place.line, column_}}, budget_);
    }

    const std::vector<std::string>& strings_;
    CellBudget& budget_;
    std::uint64_t column_ = 0;
    bool inCell_ = false;
    bool collecting_ = false;
    int phonetic_ = 0;
    QString type_;
    QString value_;
};

}  // namespace

bool isXlsx(ZipArchive& zip)
{
    const std::string workbook = mainDocument(zip, defaultWorkbook);
    return workbook.ends_with("workbook.xml") && zip.has(workbook);
}

std::vector<Sheet> readXlsx(ZipArchive& zip)
{
    const std::string workbook = mainDocument(zip, defaultWorkbook);
    const std::map<std::string, Relationship> relationships = relationshipsOf(zip, workbook);
    const std::vector<std::string> strings = sharedStrings(zip, workbook);
    const std::string workbookBytes = requiredPart(zip, workbook);
    std::vector<std::pair<std::string, std::string>> parts;  // name, part
    OfficePart xml(workbookBytes, workbook);
    while (xml.next()) {
        if (!xml.isStart("sheet")) continue;
        const auto found = relationships.find(toUtf8(xml.attribute("id")));
        // A chart sheet holds no cells.
        if (found == relationships.end() || found->second.type != "worksheet") continue;
        parts.emplace_back(toUtf8(xml.attribute("name")), found->second.target);
    }
    CellBudget budget;
    SheetReader reader(strings, budget);
    std::vector<Sheet> sheets;
    for (const auto& [name, part] : parts) sheets.push_back(reader.read(requiredPart(zip, part), part, name));
    if (sheets.empty())
        throw ImportError(tools::toolText("kvizor-import", "a damaged workbook: it has no worksheet"));
    return sheets;
}

}  // namespace kvizor::import
