// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/odt_reader.h"

#include "tools/word_import/document_rows.h"
#include "tools/word_import/list_numbering.h"
#include "tools/word_import/odf_text.h"
#include "tools/word_import/ods_reader.h"
#include "tools/word_import/office_part.h"
#include "tools/word_import/read_outcome.h"
#include "tools/shared/tool_text.h"

#include <map>

namespace kvizor::import {

namespace {

struct ListLevelStyle {
    NumberFormat format = NumberFormat::none;
    QString prefix;
    QString suffix;
    QString bullet;
    std::uint64_t start = 1;
    int displayLevels = 1;
    QString follower = QStringLiteral("\t");
};

struct ListStyles {
    std::map<QString, std::array<ListLevelStyle, listLevels>> lists;
    std::map<QString, QString> paragraphLists;  // paragraph style -> its list style
};

// The list styles and the paragraph styles' lists of one part (styles.xml, content.xml).
void readListStyles(const std::string& bytes, const std::string& name, ListStyles& styles)
{
    OfficePart xml(bytes, name);
    QString list;
    int level = 0;
    while (xml.next()) {
        if (xml.isStart("list-style")) {
            list = xml.attribute("name");
            styles.lists[list];
        } else if (xml.isStart("style") && !xml.attribute("list-style-name").isEmpty()) {
            styles.paragraphLists[xml.attribute("name")] = xml.attribute("list-style-name");
        } else if (!list.isEmpty() && (xml.isStart("list-level-style-number") || xml.isStart("list-level-style-bullet") ||
                                       xml.isStart("list-level-style-image"))) {
            level = std::clamp(xml.attribute("level").toInt() - 1, 0, listLevels - 1);
            ListLevelStyle& style = styles.lists[list][static_cast<std::size_t>(level)];
            if (xml.isStart("list-level-style-number")) {
                style.format = numberFormatNamed(xml.attribute("num-format"));
                style.prefix = xml.attribute("num-prefix");
                style.suffix = xml.attribute("num-suffix");
                const qulonglong start = xml.attribute("start-value").toULongLong();
                style.start = start > 0 ? start : 1;
                style.displayLevels = std::clamp(xml.attribute("display-levels").toInt(), 1, listLevels);
            } else {
                style.format = NumberFormat::bullet;
                style.bullet = xml.attribute("bullet-char");
                if (style.bullet.isEmpty()) style.bullet = QStringLiteral("\u2022");
            }
        } else if (!list.isEmpty() && xml.isStart("list-level-label-alignment")) {
            const QString follower = xml.attribute("label-followed-by");
            ListLevelStyle& style = styles.lists[list][static_cast<std::size_t>(level)];
            style.follower = follower == QLatin1String("space")     ? QStringLiteral(" ")
                             : follower == QLatin1String("nothing") ? QString()
                                                                    : QStringLiteral("\t");
        } else if (xml.isEnd("list-style")) {
            list.clear();
        }
    }
}

class OdtReader {
public:
    explicit OdtReader(ListStyles styles) : styles_(std::move(styles)) {}

    Sheet read(const std::string& bytes)
    {
        OfficePart xml(bytes, "content.xml");
        while (xml.next()) {
            if (!inBody_) {
                inBody_ = xml.isStart("text");
                continue;
            }
            take(xml);
        }
        return rows_.finish();
    }

private:
    struct List {
        QString style;
        bool itemStarted = false;  // the current item's first paragraph had its mark
        std::uint64_t itemStart = 0;
    };

    void take(const OfficePart& xml)
    {
        const QStringView name = xml.name();
        if (xml.token() == QXmlStreamReader::StartElement) {
            if (hidden_ > 0 || isHiddenOdfText(name)) {
                ++hidden_;
                return;
            }
            if (name == QLatin1String("p") || name == QLatin1String("h")) beginParagraph(xml);
            else if (name == QLatin1String("list")) beginList(xml);
            else if (name == QLatin1String("list-item")) beginItem(xml, false);
            else if (name == QLatin1String("list-header")) beginItem(xml, true);
            else if (name == QLatin1String("number") && !paragraphs_.empty()) inNumber_ = true;
            else if (name == QLatin1String("table-row")) rows_.beginTableRow();
            else if (name == QLatin1String("table-cell") || name == QLatin1String("covered-table-cell")) rows_.beginCell();
            else if (!paragraphs_.empty()) paragraphs_.back().take(xml);
        } else if (xml.token() == QXmlStreamReader::EndElement) {
            if (hidden_ > 0) {
                --hidden_;
                return;
            }
            if (name == QLatin1String("p") || name == QLatin1String("h")) endParagraph();
            else if (name == QLatin1String("list") && !lists_.empty()) lists_.pop_back();
            else if (name == QLatin1String("number")) inNumber_ = false;
            else if (name == QLatin1String("table-cell") || name == QLatin1String("covered-table-cell")) rows_.endCell();
            else if (name == QLatin1String("table-row")) rows_.endTableRow();
        } else if (hidden_ == 0 && !paragraphs_.empty()) {
            if (inNumber_) shownNumber_ += xml.text();
            else paragraphs_.back().take(xml);
        }
    }

    void beginList(const OfficePart& xml)
    {
        QString style = xml.attribute("style-name");
        if (style.isEmpty() && !lists_.empty()) style = lists_.back().style;
        if (lists_.empty()) {
            // A list of its own begins its numbering again; one that continues another
            // counts on.
            const bool continues = xml.attribute("continue-numbering") == QLatin1String("true") ||
                                   !xml.attribute("continue-list").isEmpty();
            if (!continues) counters_.erase(style);
        }
        lists_.push_back(List{style, false, 0});
    }

    void beginItem(const OfficePart& xml, bool header)
    {
        if (lists_.empty()) return;
        lists_.back().itemStarted = header;  // a header shows no mark
        lists_.back().itemStart = xml.attribute("start-value").toULongLong();
    }

    void beginParagraph(const OfficePart& xml)
    {
        paragraphs_.emplace_back();
        marks_.emplace_back();
        shownNumber_.clear();
        if (lists_.empty() || lists_.back().itemStarted) return;
        lists_.back().itemStarted = true;
        QString style = lists_.front().style;
        if (style.isEmpty()) style = styles_.paragraphLists[xml.attribute("style-name")];
        marks_.back() = mark(style, static_cast<int>(lists_.size()) - 1, lists_.back().itemStart);
    }

    QString mark(const QString& styleName, int level, std::uint64_t itemStart)
    {
        level = std::min(level, listLevels - 1);
        const auto found = styles_.lists.find(styleName);
        const ListLevelStyle style =
            found == styles_.lists.end() ? ListLevelStyle{} : found->second[static_cast<std::size_t>(level)];
        ListCounters& counters = counters_[styleName];
        const std::uint64_t value = counters.next(level, itemStart > 0 ? itemStart : style.start);
        if (itemStart > 0 && value != itemStart) counters = ListCounters{}, counters.next(level, itemStart);
        if (style.format == NumberFormat::bullet) return shownBullet(style.bullet) + style.follower;
        if (style.format == NumberFormat::none && style.prefix.isEmpty() && style.suffix.isEmpty()) return {};
        QString number;
        for (int shown = std::max(0, level - style.displayLevels + 1); shown <= level; ++shown) {
            const ListLevelStyle& outer = found == styles_.lists.end() ? style : found->second[static_cast<std::size_t>(shown)];
            if (!number.isEmpty()) number += u'.';
            number += formattedNumber(counters.at(shown), shown == level ? style.format : outer.format);
        }
        return style.prefix + number + style.suffix + style.follower;
    }

    void endParagraph()
    {
        if (paragraphs_.empty()) return;
        QString text = paragraphs_.back().text();
        QString mark = marks_.back();
        paragraphs_.pop_back();
        marks_.pop_back();
        // The number the document itself wrote for the item, when it wrote one.
        if (!shownNumber_.isEmpty() && !mark.isEmpty()) mark = shownNumber_ + u'\t';
        shownNumber_.clear();
        rows_.paragraph(mark + text);
    }

    ListStyles styles_;
    std::map<QString, ListCounters> counters_;
    std::vector<List> lists_;
    std::vector<OdfText> paragraphs_;
    std::vector<QString> marks_;
    DocumentRows rows_;
    QString shownNumber_;
    bool inNumber_ = false;
    bool inBody_ = false;
    int hidden_ = 0;
};

}  // namespace

bool isOdt(ZipArchive& zip) { return odfMimeType(zip) == "application/vnd.oasis.opendocument.text"; }

std::vector<Sheet> readOdt(ZipArchive& zip)
{
    const std::optional<std::string> content = zip.read("content.xml");
    if (!content) throw ImportError(tools::toolText("kvizor-import", "a damaged document: it has no content.xml"));
    ListStyles styles;
    if (const std::optional<std::string> common = zip.read("styles.xml")) readListStyles(*common, "styles.xml", styles);
    readListStyles(*content, "content.xml", styles);
    return {OdtReader(std::move(styles)).read(*content)};
}

}  // namespace kvizor::import
