// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The readers of containers over any bytes: a zip as it comes, a page, an XML export,
// and the same bytes as each XML part of an office file (a sheet, the shared strings,
// a document's body and its numbering, an OpenDocument's content), stored in a zip
// made around them so that the fuzzer reaches the XML readers without having to
// deflate. Old Excel files are left to libfreexl in its own process. Each reading
// either gives its sheets or throws ImportError; whatever else
// happens (a crash, a sanitizer's report, another exception) is a finding.

#include "tests/import/zip_maker.h"
#include "tools/word_import/container_formats.h"
#include "tools/word_import/read_outcome.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using kvizor::import::Container;
using kvizor::testing::makeZip;

void read(Container container, std::string_view input)
{
    try {
        (void)kvizor::import::readContainer(container, input);
    } catch (const kvizor::import::ImportError&) {
    }
}

const std::string relationships =
    "<Relationships><Relationship Id=\"r1\" Type=\"x/officeDocument\" Target=\"main.xml\"/></Relationships>";

std::string workbookAround(const std::string& sheet, const std::string& strings)
{
    return makeZip({{"_rels/.rels", "<Relationships><Relationship Id=\"r1\" Type=\"x/officeDocument\" "
                                    "Target=\"xl/workbook.xml\"/></Relationships>"},
                    {"xl/workbook.xml", "<workbook><sheets><sheet name=\"a\" id=\"s\"/></sheets></workbook>"},
                    {"xl/_rels/workbook.xml.rels",
                     "<Relationships><Relationship Id=\"s\" Type=\"x/worksheet\" Target=\"sheet.xml\"/>"
                     "<Relationship Id=\"t\" Type=\"x/sharedStrings\" Target=\"strings.xml\"/></Relationships>"},
                    {"xl/sheet.xml", sheet, true},
                    {"xl/strings.xml", strings, true}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // An old Excel file is read by libfreexl in a process of its own, where its faults
    // stay (a sanitizer's report there would only be noise here); the rest in this one.
    if (const auto container = kvizor::import::containerOfBytes(bytes); container && *container != Container::xls)
        read(*container, bytes);
    read(Container::html, bytes);
    if (kvizor::import::containerOfText(bytes) == Container::xml) read(Container::xml, bytes);

    const std::string sheet = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData></worksheet>";
    read(Container::xlsx, workbookAround(bytes, "<sst><si><t>x</t></si></sst>"));
    read(Container::xlsx, workbookAround(sheet, bytes));
    read(Container::docx, makeZip({{"_rels/.rels", relationships}, {"main.xml", bytes, true}}));
    read(Container::docx, makeZip({{"_rels/.rels", relationships},
                                   {"main.xml", "<document><body><p><pPr><numPr><ilvl val=\"0\"/><numId val=\"1\"/>"
                                                "</numPr></pPr><r><t>x</t></r></p></body></document>"},
                                   {"numbering.xml", bytes, true}}));
    read(Container::ods, makeZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true},
                                  {"content.xml", bytes, true}}));
    read(Container::odt, makeZip({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                                  {"content.xml", bytes, true}, {"styles.xml", bytes, true}}));
    return 0;
}
