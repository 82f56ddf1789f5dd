// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/office_package.h"

#include "tools/word_import/office_part.h"

namespace kvizor::import {

namespace {

std::string folderOf(const std::string& part)
{
    const std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// "../media/x" against "xl/worksheets/": "xl/media/x"; "/xl/a" is from the root.
std::string resolved(const std::string& base, const std::string& target)
{
    std::string path = target.starts_with('/') ? target.substr(1) : folderOf(base) + target;
    std::string out;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string segment = path.substr(at, end - at);
        if (segment == "..") {
            if (!out.empty()) out.pop_back();
            out.erase(out.rfind('/') == std::string::npos ? 0 : out.rfind('/') + 1);
        } else if (!segment.empty() && segment != ".") {
            out += segment;
            if (end < path.size()) out += '/';
        }
        at = end + 1;
    }
    return out;
}

}  // namespace

std::map<std::string, Relationship> relationshipsOf(ZipArchive& zip, const std::string& part)
{
    const std::string name = folderOf(part) + "_rels/" + part.substr(folderOf(part).size()) + ".rels";
    std::map<std::string, Relationship> found;
    const std::optional<std::string> bytes = zip.read(name);
    if (!bytes) return found;
    OfficePart xml(*bytes, name);
    while (xml.next()) {
        if (!xml.isStart("Relationship") || xml.attribute("TargetMode") == QLatin1String("External")) continue;
        const QString type = xml.attribute("Type");
        found[toUtf8(xml.attribute("Id"))] =
            Relationship{toUtf8(QStringView(type).mid(type.lastIndexOf(u'/') + 1)), resolved(part, toUtf8(xml.attribute("Target")))};
    }
    return found;
}

std::string relatedPart(ZipArchive& zip, const std::string& part, std::string_view type, const std::string& fallback)
{
    for (const auto& [id, relationship] : relationshipsOf(zip, part))
        if (relationship.type == type && zip.has(relationship.target)) return relationship.target;
    return fallback;
}

std::string mainDocument(ZipArchive& zip, const std::string& fallback)
{
    return relatedPart(zip, "", "officeDocument", fallback);
}

}  // namespace kvizor::import
