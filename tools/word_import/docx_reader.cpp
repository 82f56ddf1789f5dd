// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/docx_reader.h"

#include "tools/word_import/document_rows.h"
#include "tools/word_import/list_numbering.h"
#include "tools/word_import/office_package.h"
#include "tools/word_import/office_part.h"
#include "tools/word_import/read_outcome.h"
#include "tools/shared/tool_text.h"

#include <map>

namespace kvizor::import {

namespace {

const std::string defaultDocument = "word/document.xml";

struct Level {
    NumberFormat format = NumberFormat::decimal;
    QString text = QStringLiteral("%1.");
    std::uint64_t start = 1;
    QString suffix = QStringLiteral("\t");
};

struct Numbering {
    std::map<QString, std::array<Level, listLevels>> abstract;
    std::map<QString, QString> abstractOf;                               // numId -> abstractNumId
    std::map<QString, std::map<int, std::uint64_t>> startOverrides;      // numId -> level -> start
};

// <w:lvl w:ilvl="1"> names its level by an attribute, <w:ilvl w:val="1"/> by its value.
int levelOf(const OfficePart& xml, const char* attribute)
{
    return std::clamp(xml.attribute(attribute).toInt(), 0, listLevels - 1);
}

Numbering readNumbering(ZipArchive& zip, const std::string& document)
{
    Numbering numbering;
    const std::string name = relatedPart(zip, document, "numbering", "word/numbering.xml");
    const std::optional<std::string> bytes = zip.read(name);
    if (!bytes) return numbering;
    OfficePart xml(*bytes, name);
    QString abstractId;
    QString numId;
    int level = 0;
    bool inAbstract = false;
    while (xml.next()) {
        if (xml.isStart("abstractNum")) {
            abstractId = xml.attribute("abstractNumId");
            numbering.abstract[abstractId];
            inAbstract = true;
        } else if (xml.isEnd("abstractNum")) {
            inAbstract = false;
        } else if (xml.isStart("num")) {
            numId = xml.attribute("numId");
        } else if (xml.isStart("abstractNumId")) {
            numbering.abstractOf[numId] = xml.attribute("val");
        } else if (xml.isStart("lvl") || xml.isStart("lvlOverride")) {
            level = levelOf(xml, "ilvl");
        } else if (xml.isStart("startOverride")) {
            numbering.startOverrides[numId][level] = xml.attribute("val").toULongLong();
        } else if (inAbstract) {
            Level& at = numbering.abstract[abstractId][static_cast<std::size_t>(level)];
            if (xml.isStart("start")) at.start = xml.attribute("val").toULongLong();
            else if (xml.isStart("numFmt")) at.format = numberFormatNamed(xml.attribute("val"));
            else if (xml.isStart("lvlText")) at.text = xml.attribute("val");
            else if (xml.isStart("suff"))
                at.suffix = xml.attribute("val") == QLatin1String("space")     ? QStringLiteral(" ")
                            : xml.attribute("val") == QLatin1String("nothing") ? QString()
                                                                               : QStringLiteral("\t");
        }
    }
    return numbering;
}

struct ListReference {
    QString numId;
    int level = 0;
    bool levelGiven = false;
};

// The list each paragraph style puts its paragraphs in, its own or its base style's.
std::map<QString, ListReference> readStyleLists(ZipArchive& zip, const std::string& document)
{
    std::map<QString, ListReference> lists;
    std::map<QString, QString> basedOn;
    const std::string name = relatedPart(zip, document, "styles", "word/styles.xml");
    const std::optional<std::string> bytes = zip.read(name);
    if (!bytes) return lists;
    OfficePart xml(*bytes, name);
    QString style;
    while (xml.next()) {
        if (xml.isStart("style")) style = xml.attribute("styleId");
        else if (xml.isStart("basedOn")) basedOn[style] = xml.attribute("val");
        else if (xml.isStart("numId")) lists[style].numId = xml.attribute("val");
        else if (xml.isStart("ilvl")) lists[style].level = levelOf(xml, "val"), lists[style].levelGiven = true;
    }
    for (const auto& [derived, base] : basedOn) {
        QString at = base;
        for (int step = 0; step < 16 && !lists.contains(derived) && !at.isEmpty(); ++step) {
            if (const auto found = lists.find(at); found != lists.end()) lists[derived] = found->second;
            at = basedOn.contains(at) ? basedOn[at] : QString();
        }
    }
    return lists;
}

class DocxReader {
public:
    DocxReader(Numbering numbering, std::map<QString, ListReference> styleLists)
        : numbering_(std::move(numbering)), styleLists_(std::move(styleLists))
    {
    }

    Sheet read(const std::string& bytes, const std::string& name)
    {
        OfficePart xml(bytes, name);
        while (xml.next()) take(xml);
        return rows_.finish();
    }

private:
    struct Paragraph {
        QString text;
        QString style;
        ListReference list;
        bool listGiven = false;
    };

    void take(const OfficePart& xml)
    {
        if (xml.token() == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            // What Word keeps for programs that cannot read the choice before it.
            if (name == QLatin1String("Fallback") || skipped_ > 0) {
                ++skipped_;
                return;
            }
            if (name == QLatin1String("tr")) rows_.beginTableRow();
            else if (name == QLatin1String("tc")) rows_.beginCell();
            else if (name == QLatin1String("p")) paragraphs_.emplace_back();
            else if (paragraphs_.empty()) return;
            else if (name == QLatin1String("t")) inText_ = true;
            else if (name == QLatin1String("tab") && !inProperties_) paragraphs_.back().text += u'\t';
            else if (name == QLatin1String("br") || name == QLatin1String("cr")) paragraphs_.back().text += u'\n';
            else if (name == QLatin1String("noBreakHyphen")) paragraphs_.back().text += u'-';
            else if (name == QLatin1String("sym")) symbol(xml);
            else if (name == QLatin1String("pPr")) inProperties_ = true;
            else if (inProperties_ && name == QLatin1String("pStyle")) paragraphs_.back().style = xml.attribute("val");
            else if (inProperties_ && name == QLatin1String("numId"))
                paragraphs_.back().list.numId = xml.attribute("val"), paragraphs_.back().listGiven = true;
            else if (inProperties_ && name == QLatin1String("ilvl"))
                paragraphs_.back().list.level = levelOf(xml, "val"), paragraphs_.back().list.levelGiven = true;
        } else if (xml.token() == QXmlStreamReader::EndElement) {
            if (skipped_ > 0) {
                --skipped_;
                return;
            }
            const QStringView name = xml.name();
            if (name == QLatin1String("t")) inText_ = false;
            else if (name == QLatin1String("pPr")) inProperties_ = false;
            else if (name == QLatin1String("p") && !paragraphs_.empty()) endParagraph(xml.place());
            else if (name == QLatin1String("tc")) rows_.endCell();
            else if (name == QLatin1String("tr")) rows_.endTableRow();
        } else if (inText_ && skipped_ == 0 && !paragraphs_.empty()) {
            paragraphs_.back().text += xml.text();
        }
    }

    void symbol(const OfficePart& xml)
    {
        bool ok = false;
        const uint code = xml.attribute("char").toUInt(&ok, 16);
        if (!ok || code > 0xFFFF) return;
        // Word gives a symbol font's characters as F0xx or as xx.
        const char16_t shown = static_cast<char16_t>(code < 0x100 ? code + 0xF000 : code);
        paragraphs_.back().text += shownBullet(QString(QChar(shown)));
    }

    void endParagraph(Place)
    {
        Paragraph paragraph = std::move(paragraphs_.back());
        paragraphs_.pop_back();
        ListReference list = paragraph.list;
        if (!paragraph.listGiven) {
            if (const auto style = styleLists_.find(paragraph.style); style != styleLists_.end()) list = style->second;
        } else if (!list.levelGiven) {
            if (const auto style = styleLists_.find(paragraph.style); style != styleLists_.end())
                list.level = style->second.level;
        }
        rows_.paragraph(mark(list) + paragraph.text);
    }

    // The number or bullet the paragraph's list shows before it, with what follows it.
    QString mark(const ListReference& list)
    {
        if (list.numId.isEmpty() || list.numId == QLatin1String("0")) return {};
        const auto abstractId = numbering_.abstractOf.find(list.numId);
        if (abstractId == numbering_.abstractOf.end()) return {};
        const auto levels = numbering_.abstract.find(abstractId->second);
        if (levels == numbering_.abstract.end()) return {};
        const Level& level = levels->second[static_cast<std::size_t>(list.level)];
        std::uint64_t start = level.start;
        const auto& overrides = numbering_.startOverrides[list.numId];
        if (const auto found = overrides.find(list.level); found != overrides.end()) start = found->second;
        ListCounters& counters = counters_[list.numId];
        counters.next(list.level, start);
        if (level.format == NumberFormat::bullet) return shownBullet(level.text) + level.suffix;
        QString shown = level.text;
        for (int at = 0; at < listLevels - 1; ++at) {
            const QString placeholder = QLatin1Char('%') + QString::number(at + 1);
            if (!shown.contains(placeholder)) continue;
            shown.replace(placeholder, formattedNumber(counters.at(at), levels->second[static_cast<std::size_t>(at)].format));
        }
        return shown.isEmpty() ? QString() : shown + level.suffix;
    }

    Numbering numbering_;
    std::map<QString, ListReference> styleLists_;
    std::map<QString, ListCounters> counters_;
    DocumentRows rows_;
    std::vector<Paragraph> paragraphs_;
    bool inText_ = false;
    bool inProperties_ = false;
    int skipped_ = 0;
};

}  // namespace

bool isDocx(ZipArchive& zip)
{
    const std::string document = mainDocument(zip, defaultDocument);
    return document.ends_with("document.xml") && zip.has(document) && !zip.has("xl/workbook.xml");
}

std::vector<Sheet> readDocx(ZipArchive& zip)
{
    const std::string document = mainDocument(zip, defaultDocument);
    const std::optional<std::string> bytes = zip.read(document);
    if (!bytes)
        throw ImportError(tools::withArgs(tools::toolText("kvizor-import", "a damaged document: it has no %1"), {document}));
    DocxReader reader(readNumbering(zip, document), readStyleLists(zip, document));
    return {reader.read(*bytes, document)};
}

}  // namespace kvizor::import
