// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/container_formats.h"

#include "tools/word_import/docx_reader.h"
#include "tools/word_import/html_reader.h"
#include "tools/word_import/ods_reader.h"
#include "tools/word_import/odt_reader.h"
#include "tools/word_import/read_outcome.h"
#include "tools/word_import/xls_reader.h"
#include "tools/word_import/xlsx_reader.h"
#include "tools/word_import/xml_table_reader.h"
#include "tools/word_import/zip_archive.h"
#include "tools/shared/tool_text.h"

namespace kvizor::import {

namespace {

// A workbook or document saved with a password: its zip encrypted inside a compound
// file, as the stream "EncryptedPackage" (the name in UTF-16 in the file's directory).
bool isEncryptedOfficeFile(std::string_view bytes)
{
    constexpr std::string_view stream{"E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32};
    return bytes.starts_with(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) &&
           bytes.find(stream) != std::string_view::npos;
}

}  // namespace

std::optional<Container> containerOfBytes(std::string_view bytes)
{
    // Its reading says it is protected.
    if (isEncryptedOfficeFile(bytes)) return Container::xlsx;
    if (looksLikeExcelFile(bytes)) return Container::xls;
    if (!looksLikeZip(bytes)) return std::nullopt;
    try {
        ZipArchive zip(bytes);
        if (isXlsx(zip)) return Container::xlsx;
        if (isDocx(zip)) return Container::docx;
        if (isOds(zip)) return Container::ods;
        if (isOdt(zip)) return Container::odt;
    } catch (const UnreadableZip&) {
        return std::nullopt;  // refused whole with the other files that are not text
    } catch (const ImportError&) {
        return Container::xlsx;  // over a limit: its reading says so
    }
    return std::nullopt;
}

std::optional<Container> containerOfText(std::string_view utf8)
{
    if (looksLikeHtml(utf8)) return Container::html;
    if (isOtherXml(utf8)) return Container::xml;
    return std::nullopt;
}

std::vector<Sheet> readContainer(Container container, std::string_view input)
{
    switch (container) {
    case Container::xls: return readXls(input);
    case Container::html: return readHtml(input);
    case Container::xml: return readXmlTable(input);
    case Container::xlsx:
    case Container::ods:
    case Container::docx:
    case Container::odt: break;
    }
    if (isEncryptedOfficeFile(input))
        throw ImportError(tools::toolText("kvizor-import",
                                          "an office file protected by a password: it cannot be read; save it "
                                          "without one (or as CSV) and import that"));
    ZipArchive zip(input);
    switch (container) {
    case Container::xlsx: return readXlsx(zip);
    case Container::ods: return readOds(zip);
    case Container::docx: return readDocx(zip);
    default: return readOdt(zip);
    }
}

std::string containerName(Container container)
{
    using tools::toolText;
    switch (container) {
    case Container::xlsx: return toolText("kvizor-import", "an Excel workbook (.xlsx)");
    case Container::ods: return toolText("kvizor-import", "an OpenDocument spreadsheet (.ods)");
    case Container::docx: return toolText("kvizor-import", "a Word document (.docx)");
    case Container::odt: return toolText("kvizor-import", "an OpenDocument text (.odt)");
    case Container::xls: return toolText("kvizor-import", "an old Excel workbook (.xls)");
    case Container::html: return toolText("kvizor-import", "a web page");
    case Container::xml: return toolText("kvizor-import", "an XML export");
    }
    return {};
}

namespace {

bool readAsText(Container container) { return container == Container::html || container == Container::xml; }

}  // namespace

bool tellsContainer(const ListInput& input, Container container)
{
    const std::optional<Container> told = readAsText(container) ? containerOfText(input.text) : containerOfBytes(input.bytes);
    return told == container;
}

std::unique_ptr<ListReader> openContainer(const ListInput& input, Container container)
{
    return tableReader(readContainer(container, readAsText(container) ? input.text : input.bytes), input.chosen());
}

std::string describeContainer(const ListInput& input, Container container)
{
    if (readAsText(container) && input.decoded) return input.decoded->encoding + ", " + containerName(container);
    return containerName(container);
}

}  // namespace kvizor::import
