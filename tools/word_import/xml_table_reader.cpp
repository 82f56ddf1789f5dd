// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/xml_table_reader.h"

#include "tools/word_import/kvtml_reader.h"
#include "tools/word_import/kvtml_source.h"
#include "tools/word_import/language_names.h"
#include "tools/word_import/office_part.h"
#include "tools/word_import/read_outcome.h"
#include "tools/shared/tool_text.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <map>

namespace kvizor::import {

namespace {

using tools::toolText;
using tools::withArgs;

constexpr int maxDepth = 256;

struct Field {
    QString key;  // "word", "word[sk]", "@english"
    std::string text;
    Place place;
};

struct Element {
    int parent = -1;
    int path = 0;  // the chain of names from the root, as an index
    std::vector<Field> fields;
};

bool isLanguageAttribute(QStringView name)
{
    return name == QLatin1String("lang") || name == QLatin1String("language") || name == QLatin1String("locale") ||
           name == QLatin1String("l");
}

Language languageOfKey(const QString& key)
{
    const qsizetype open = key.indexOf(u'[');
    if (open >= 0) {
        const Language language = languageOfLocale(toUtf8(QStringView(key).mid(open + 1).chopped(1)));
        if (language != Language::unknown) return language;
    }
    QStringView name = QStringView(key).left(open >= 0 ? open : key.size());
    if (name.startsWith(u'@')) name = name.mid(1);
    return languageOfName(toUtf8(name));
}

bool isNumber(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789.-+ ") == std::string::npos;
}

class XmlTable {
public:
    explicit XmlTable(std::string_view utf8)
        : text_(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))), xml_(text_)
    {
        if (const auto at = tooManyAttributes(utf8))
            throw ImportError(withArgs(toolText("kvizor-import", "an element has more than %1 attributes"),
                                       {std::to_string(maxKvtmlAttributes)}));
    }

    std::vector<Sheet> read()
    {
        parse();
        const int record = recordPath();
        if (record < 0)
            throw ImportError(withArgs(toolText("kvizor-import",
                                                "<%1> holds no repeated record of two fields of text: not a word list"),
                                       {toUtf8(rootName_)}),
                              rootPlace_);
        return {table(record)};
    }

private:
    Place here() const
    {
        return Place{static_cast<std::uint64_t>(xml_.lineNumber()), static_cast<std::uint64_t>(xml_.columnNumber()) + 1};
    }

    [[noreturn]] void fail(const std::string& message) const { throw ImportError(message, here()); }

    void parse()
    {
        std::vector<int> open;         // the elements being read
        std::vector<QString> texts;    // their own text so far
        std::vector<Place> textPlaces;
        std::vector<bool> hasChildren;
        while (!xml_.atEnd()) {
            switch (xml_.readNext()) {
            case QXmlStreamReader::DTD:
                if (!xml_.entityDeclarations().isEmpty() || xml_.text().contains(QLatin1String("<!ENTITY")))
                    fail(toolText("kvizor-import",
                                  "the document type declares entities: refused, for they can expand without bound or "
                                  "read other files"));
                break;
            case QXmlStreamReader::EntityReference:
                fail(withArgs(toolText("kvizor-import", "the entity reference &%1; names nothing the file may use"),
                              {toUtf8(xml_.name())}));
            case QXmlStreamReader::StartElement: {
                if (open.size() >= maxDepth)
                    fail(withArgs(toolText("kvizor-import", "elements nest deeper than %1 levels: not a word list"),
                                  {std::to_string(maxDepth)}));
                const int parent = open.empty() ? -1 : open.back();
                if (parent >= 0) hasChildren.back() = true;
                const QString name = xml_.name().toString();
                if (parent < 0) rootName_ = name, rootPlace_ = here();
                const int parentPath = parent >= 0 ? elements_[static_cast<std::size_t>(parent)].path : -1;
                const auto key = std::make_pair(parentPath, name);
                auto found = paths_.find(key);
                if (found == paths_.end()) found = paths_.emplace(key, static_cast<int>(paths_.size())).first;
                Element element{parent, found->second, {}};
                for (const QXmlStreamAttribute& attribute : xml_.attributes()) {
                    if (isLanguageAttribute(attribute.name())) continue;
                    element.fields.push_back(
                        Field{QLatin1Char('@') + attribute.name().toString(), toUtf8(attribute.value()), here()});
                }
                language_ = QString();
                for (const QXmlStreamAttribute& attribute : xml_.attributes())
                    if (isLanguageAttribute(attribute.name())) language_ = attribute.value().toString();
                languages_.push_back(language_);
                elements_.push_back(std::move(element));
                open.push_back(static_cast<int>(elements_.size()) - 1);
                texts.emplace_back();
                textPlaces.push_back(here());
                hasChildren.push_back(false);
                break;
            }
            case QXmlStreamReader::EndElement: {
                const int index = open.back();
                const Element& element = elements_[static_cast<std::size_t>(index)];
                // A leaf with text is a field of the element around it.
                if (!hasChildren.back() && element.parent >= 0 && !texts.back().trimmed().isEmpty()) {
                    QString key = xml_.name().toString();
                    if (!languages_.back().isEmpty()) key += QLatin1Char('[') + languages_.back() + QLatin1Char(']');
                    elements_[static_cast<std::size_t>(element.parent)].fields.push_back(
                        Field{key, toUtf8(texts.back()), textPlaces.back()});
                }
                open.pop_back();
                texts.pop_back();
                textPlaces.pop_back();
                hasChildren.pop_back();
                languages_.pop_back();
                break;
            }
            case QXmlStreamReader::Characters:
                if (!texts.empty()) texts.back() += xml_.text();
                break;
            default: break;
            }
        }
        if (xml_.hasError())
            fail(withArgs(toolText("kvizor-import", "not well-formed XML: %1"), {toUtf8(xml_.errorString())}));
    }

    // The path of the element that repeats most often with two fields or more.
    int recordPath() const
    {
        std::map<int, std::size_t> counts;
        for (const Element& element : elements_)
            if (element.fields.size() >= 2) ++counts[element.path];
        int best = -1;
        std::size_t bestCount = 1;
        for (const auto& [path, count] : counts)
            if (count > bestCount) best = path, bestCount = count;
        return best;
    }

    Sheet table(int record) const
    {
        // The fields the records have, in the order they first come, and how often.
        std::vector<QString> keys;
        std::map<QString, std::size_t> present;
        std::map<QString, std::size_t> numbers;
        std::size_t records = 0;
        for (const Element& element : elements_) {
            if (element.path != record) continue;
            ++records;
            for (const Field& field : element.fields) {
                if (!present.contains(field.key)) keys.push_back(field.key);
                ++present[field.key];
                numbers[field.key] += isNumber(field.text);
            }
        }
        std::vector<QString> words;
        for (const QString& key : keys)
            if (present[key] * 2 >= records && numbers[key] * 2 < present[key]) words.push_back(key);
        QString english;
        QString slovak;
        for (const QString& key : words) {
            const Language language = languageOfKey(key);
            if (language == Language::english && english.isEmpty()) english = key;
            if (language == Language::slovak && slovak.isEmpty()) slovak = key;
        }
        const bool named = !english.isEmpty() && !slovak.isEmpty();
        if (!named) {
            if (words.size() < 2)
                throw ImportError(toolText("kvizor-import",
                                           "an XML file whose records have no two fields of text: not a word list"));
            english = words[0];
            slovak = words[1];
        }
        Sheet sheet;
        if (named) sheet.rows.push_back(TableRow{{TableCell{"english", {1, 1}}, TableCell{"slovak", {1, 2}}}, {1, 1}});
        for (const Element& element : elements_) {
            if (element.path != record) continue;
            TableRow row;
            std::uint64_t column = 0;
            for (const QString& key : {english, slovak}) {
                ++column;
                const auto field = std::find_if(element.fields.begin(), element.fields.end(),
                                                [&](const Field& f) { return f.key == key; });
                if (field == element.fields.end()) continue;
                // The field's line in the file, and which of the two it is.
                row.cells.push_back(TableCell{field->text, Place{field->place.line, column}});
            }
            if (row.cells.empty()) continue;
            row.place = Place{row.cells.front().place.line, 1};
            sheet.rows.push_back(std::move(row));
        }
        return sheet;
    }

    QString text_;
    QXmlStreamReader xml_;
    std::vector<Element> elements_;
    std::map<std::pair<int, QString>, int> paths_;
    std::vector<QString> languages_;
    QString language_;
    QString rootName_;
    Place rootPlace_{0, 0};
};

QStringView rootName(QXmlStreamReader& xml)
{
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) return xml.name();
    return {};
}

}  // namespace

bool isOtherXml(std::string_view utf8)
{
    if (!looksLikeXml(utf8)) return false;
    // Only as far as the root's name.
    const std::string_view head = utf8.substr(0, std::size_t{1} << 16);
    QXmlStreamReader xml(QString::fromUtf8(head.data(), static_cast<qsizetype>(head.size())));
    const QString root = rootName(xml).toString();
    return !root.isEmpty() && root != QLatin1String("kvtml") && root.compare(QLatin1String("html"), Qt::CaseInsensitive) != 0;
}

std::vector<Sheet> readXmlTable(std::string_view utf8) { return XmlTable(utf8).read(); }

}  // namespace kvizor::import
