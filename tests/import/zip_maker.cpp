// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/import/zip_maker.h"

#include <zip.h>

#include <stdexcept>

namespace kvizor::testing {

std::string makeZip(const std::vector<ZipEntry>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) throw std::runtime_error("cannot make a zip");
    zip_source_keep(buffer);
    for (const ZipEntry& entry : entries) {
        zip_source_t* bytes = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), bytes, ZIP_FL_OVERWRITE);
        if (index < 0) throw std::runtime_error("cannot add to a zip");
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write a zip");
    std::string made;
    if (zip_source_open(buffer) == 0) {
        char block[1 << 16];
        for (zip_int64_t got; (got = zip_source_read(buffer, block, sizeof block)) > 0;)
            made.append(block, static_cast<std::size_t>(got));
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return made;
}

namespace {

const char* const mainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const relationshipNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const relationshipTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string packageRelationships(const std::string& target)
{
    return std::string("<?xml version=\"1.0\"?><Relationships "
                       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                       "<Relationship Id=\"rId1\" Type=\"") +
           relationshipTypes + "officeDocument\" Target=\"" + target + "\"/></Relationships>";
}

}  // namespace

std::string makeXlsx(const std::string& sheetData, const std::vector<std::string>& sharedStrings, bool storedSheet)
{
    std::string strings = std::string("<?xml version=\"1.0\"?><sst xmlns=\"") + mainNamespace + "\">";
    for (const std::string& text : sharedStrings) strings += "<si><t>" + text + "</t></si>";
    strings += "</sst>";
    return makeZip({
        {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
        {"_rels/.rels", packageRelationships("xl/workbook.xml")},
        {"xl/workbook.xml", std::string("<?xml version=\"1.0\"?><workbook xmlns=\"") + mainNamespace + "\" xmlns:r=\"" +
                                relationshipNamespace +
                                "\"><sheets><sheet name=\"Words\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         std::string("<?xml version=\"1.0\"?><Relationships "
                     "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" Type=\"") +
             relationshipTypes + "worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" +
             relationshipTypes + "sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/sharedStrings.xml", strings},
        {"xl/worksheets/sheet1.xml",
         std::string("<?xml version=\"1.0\"?><worksheet xmlns=\"") + mainNamespace + "\"><sheetData>" + sheetData +
             "</sheetData></worksheet>",
         storedSheet},
    });
}

std::string makeDocx(const std::string& body, const std::string& numbering)
{
    const std::string namespaces = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    std::vector<ZipEntry> entries{
        {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
        {"_rels/.rels", packageRelationships("word/document.xml")},
        {"word/document.xml", "<?xml version=\"1.0\"?><w:document " + namespaces + "><w:body>" + body +
                                  "</w:body></w:document>"},
    };
    if (!numbering.empty())
        entries.push_back({"word/numbering.xml", "<?xml version=\"1.0\"?><w:numbering " + namespaces + ">" + numbering +
                                                     "</w:numbering>"});
    return makeZip(entries);
}

std::string makeOdf(const std::string& mimeType, const std::string& content)
{
    return makeZip({{"mimetype", mimeType, true}, {"content.xml", content}});
}

}  // namespace kvizor::testing
