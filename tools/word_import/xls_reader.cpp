// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/xls_reader.h"

#include "tools/word_import/isolated_run.h"
#include "tools/word_import/read_outcome.h"
#include "tools/word_import/spreadsheet_text.h"
#include "tools/shared/tool_text.h"

#include <QTemporaryFile>

#include <freexl.h>

namespace kvizor::import {

namespace {

using tools::toolText;
using tools::withArgs;

class XlsHandle {
public:
    explicit XlsHandle(const std::string& path)
    {
        const int status = freexl_open(path.c_str(), &handle_);
        if (status != FREEXL_OK)
            throw ImportError(withArgs(
                toolText("kvizor-import", "a damaged or unknown old Excel file (libfreexl's error %1): nothing is read from it"),
                {std::to_string(status)}));
    }
    ~XlsHandle()
    {
        if (handle_) freexl_close(handle_);
    }
    XlsHandle(const XlsHandle&) = delete;
    XlsHandle& operator=(const XlsHandle&) = delete;
    const void* get() const { return handle_; }

private:
    const void* handle_ = nullptr;
};

std::string cellText(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT: return std::to_string(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: return generalNumber(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return cell.value.text_value ? cell.value.text_value : "";
    default: return {};
    }
}

[[noreturn]] void damaged(int status)
{
    throw ImportError(withArgs(toolText("kvizor-import", "a damaged old Excel file (libfreexl's error %1)"),
                               {std::to_string(status)}));
}

}  // namespace

bool looksLikeExcelFile(std::string_view bytes)
{
    // The stream's name in the file's directory, in UTF-16: "Workbook", or "Book" in
    // Excel 5 and 95.
    return bytes.starts_with(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) &&
           (bytes.find(std::string_view("W\0o\0r\0k\0b\0o\0o\0k\0", 16)) != std::string_view::npos ||
            bytes.find(std::string_view("B\0o\0o\0k\0", 8)) != std::string_view::npos);
}

namespace {

std::vector<Sheet> readXlsFile(const std::string& path)
{
    XlsHandle xls(path);
    unsigned int password = 0;
    if (freexl_get_info(xls.get(), FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK && password == FREEXL_BIFF_OBFUSCATED)
        throw ImportError(toolText("kvizor-import", "the old Excel file is protected by a password: it cannot be read"));
    unsigned int count = 0;
    if (const int status = freexl_get_info(xls.get(), FREEXL_BIFF_SHEET_COUNT, &count); status != FREEXL_OK) damaged(status);
    std::vector<Sheet> sheets;
    CellBudget budget;
    for (unsigned int index = 0; index < count && index <= 0xFFFF; ++index) {
        const auto sheetIndex = static_cast<unsigned short>(index);
        const char* name = nullptr;
        if (const int status = freexl_get_worksheet_name(xls.get(), sheetIndex, &name); status != FREEXL_OK) damaged(status);
        if (const int status = freexl_select_active_worksheet(xls.get(), sheetIndex); status != FREEXL_OK) damaged(status);
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (const int status = freexl_worksheet_dimensions(xls.get(), &rows, &columns); status != FREEXL_OK) damaged(status);
        Sheet sheet{name ? name : "", {}};
        for (unsigned int row = 0; row < rows; ++row) {
            TableRow cells{{}, Place{row + 1ULL, 1}};
            for (unsigned short column = 0; column < columns; ++column) {
                FreeXL_CellValue cell;
                if (const int status = freexl_get_cell_value(xls.get(), row, column, &cell); status != FREEXL_OK)
                    damaged(status);
                std::string text = cellText(cell);
                if (text.empty()) continue;
                placeCell(cells, TableCell{std::move(text), Place{row + 1ULL, column + 1ULL}}, budget);
            }
            if (!cells.cells.empty()) sheet.rows.push_back(std::move(cells));
        }
        sheets.push_back(std::move(sheet));
    }
    if (sheets.empty()) throw ImportError(toolText("kvizor-import", "the old Excel file has no worksheet"));
    return sheets;
}

// The sheets, or the error, as bytes from the reading's own process: records of a kind
// letter and their fields, numbers in decimal and texts after their length.
void putText(std::string& out, std::string_view text)
{
    out += std::to_string(text.size());
    out += ':';
    out += text;
}

void putNumber(std::string& out, std::uint64_t number)
{
    out += std::to_string(number);
    out += ';';
}

std::string serialized(const std::string& path)
{
    std::string out;
    try {
        for (const Sheet& sheet : readXlsFile(path)) {
            out += 'S';
            putText(out, sheet.name);
            for (const TableRow& row : sheet.rows) {
                out += 'R';
                putNumber(out, row.place.line);
                for (const TableCell& cell : row.cells) {
                    out += 'C';
                    putNumber(out, cell.place.column);
                    putText(out, cell.text);
                }
            }
        }
    } catch (const ImportError& error) {
        out = 'E';
        putText(out, error.what());
    }
    return out;
}

class Serialized {
public:
    explicit Serialized(std::string_view bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ >= bytes_.size(); }
    char kind() { return at_ < bytes_.size() ? bytes_[at_++] : '\0'; }
    std::uint64_t number(char end = ';')
    {
        const std::size_t stop = bytes_.find(end, at_);
        if (stop == std::string_view::npos) throw std::out_of_range("cut off");
        const std::uint64_t value = std::stoull(std::string(bytes_.substr(at_, stop - at_)));
        at_ = stop + 1;
        return value;
    }
    std::string text()
    {
        const std::uint64_t size = number(':');
        if (size > bytes_.size() - at_) throw std::out_of_range("cut off");
        std::string text(bytes_.substr(at_, size));
        at_ += size;
        return text;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

std::vector<Sheet> deserialized(std::string_view bytes)
{
    std::vector<Sheet> sheets;
    Serialized in(bytes);
    while (!in.atEnd()) {
        switch (in.kind()) {
        case 'E': throw ImportError(in.text());
        case 'S': sheets.push_back(Sheet{in.text(), {}}); break;
        case 'R': {
            const std::uint64_t line = in.number();
            sheets.back().rows.push_back(TableRow{{}, Place{line, 1}});
            break;
        }
        case 'C': {
            TableRow& row = sheets.back().rows.back();
            const std::uint64_t column = in.number();
            row.cells.push_back(TableCell{in.text(), Place{row.place.line, column}});
            break;
        }
        default: throw std::out_of_range("unknown record");
        }
    }
    return sheets;
}

}  // namespace

// libfreexl reads files by name, so the bytes are written to a temporary file of the
// user's own first, which goes when the reading is done. It reads them in a process
// of its own: on some damaged files it reads outside its buffers.
std::vector<Sheet> readXls(std::string_view bytes)
{
    QTemporaryFile file;
    if (!file.open() || file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.flush())
        throw ImportError(
            withArgs(toolText("kvizor-import", "cannot read the workbook: %1"), {file.errorString().toStdString()}));
    const std::string path = file.fileName().toLocal8Bit().toStdString();
    const IsolatedResult result = runIsolated([&] { return serialized(path); }, 60);
    if (!result.finished)
        throw ImportError(withArgs(
            toolText("kvizor-import",
                     "the old Excel file could not be read (libfreexl failed: %1): it is damaged; nothing is read from it"),
            {result.failure}));
    try {
        return deserialized(result.bytes);
    } catch (const std::logic_error&) {
        throw ImportError(toolText("kvizor-import", "the old Excel file could not be read: nothing is read from it"));
    }
}

}  // namespace kvizor::import
