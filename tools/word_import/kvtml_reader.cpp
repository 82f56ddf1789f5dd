// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/kvtml_reader.h"

#include "tools/word_import/kvtml_source.h"
#include "tools/word_import/language_names.h"
#include "tools/shared/tool_text.h"

#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kvizor::import {

namespace {

std::string utf8(QStringView text) { return text.toUtf8().toStdString(); }

// One word of an entry, under the key of its language: the identifier's id in
// version 2, the column (0 for <o>, 1 and on for <t>) in version 1. The word is the
// element's text as the file has it, entities and all, so that every place in it is
// its place in the file; only text broken by markup (a comment, CDATA) is kept as
// the XML reader decoded it.
struct EntryText {
    std::string key;
    std::string decoded;
    std::string_view source;
    bool inSource = false;
    Place place;
};

class KvtmlReader {
public:
    KvtmlReader(std::string_view text, PairSink& sink, ReadOutcome& outcome)
        : text_(text), xml_(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))), offsets_(text),
          sink_(sink), outcome_(outcome)
    {
    }

    void run()
    {
        if (const auto at = tooManyAttributes(text_)) {
            const std::string_view before = text_.substr(0, *at);
            const auto line = static_cast<std::uint64_t>(std::count(before.begin(), before.end(), '\n')) + 1;
            throw ImportError(
                tools::withArgs(
                    tools::toolText("kvizor-import", "an element has more than %1 attributes: not a vocabulary"),
                    {std::to_string(maxKvtmlAttributes)}),
                Place{line, 1});
        }
        while (!xml_.atEnd() && !stopped_) {
            switch (xml_.readNext()) {
            case QXmlStreamReader::DTD: refuseEntities(); break;
            case QXmlStreamReader::EntityReference:
                fail(tools::withArgs(
                    tools::toolText("kvizor-import", "the entity reference &%1; names nothing the file may use"),
                    {utf8(xml_.name())}));
                break;
            case QXmlStreamReader::StartElement: start(); break;
            case QXmlStreamReader::EndElement: end(); break;
            case QXmlStreamReader::Characters:
                if (collecting_) collected_ += xml_.text();
                break;
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                brokenByMarkup_ = collecting_ || brokenByMarkup_;
                break;
            default: break;
            }
        }
        if (xml_.hasError())
            fail(tools::withArgs(tools::toolText("kvizor-import", "not well-formed XML: %1"),
                                 {utf8(xml_.errorString())}));
        if (!sawRoot_ && !stopped_)
            fail(tools::toolText("kvizor-import", "no <kvtml> element: not a KVTML vocabulary"));
    }

private:
    [[noreturn]] void fail(const std::string& message) { throw ImportError(message, here()); }

    void refuseEntities()
    {
        if (!xml_.entityDeclarations().isEmpty() || xml_.text().contains(QLatin1String("<!ENTITY")))
            fail(tools::toolText(
                "kvizor-import",
                "the document type declares entities: refused, for they can expand without bound or read "
                "other files"));
    }

    Place here() const
    {
        return Place{static_cast<std::uint64_t>(xml_.lineNumber()), static_cast<std::uint64_t>(xml_.columnNumber()) + 1};
    }

    void start()
    {
        if (++depth_ > maxKvtmlDepth)
            fail(tools::withArgs(
                tools::toolText("kvizor-import", "elements nest deeper than %1 levels: not a vocabulary"),
                {std::to_string(maxKvtmlDepth)}));
        const QStringView name = xml_.name();
        const QString parent = path_.empty() ? QString() : path_.back();
        path_.push_back(name.toString());
        if (depth_ == 1) {
            if (name != QLatin1String("kvtml"))
                fail(tools::withArgs(tools::toolText("kvizor-import", "the root element is <%1>, not <kvtml>"),
                                     {utf8(name)}));
            sawRoot_ = true;
            return;
        }
        if (collecting_) return;
        if (name == QLatin1String("identifier")) {
            identifier_ = xml_.attributes().value(QLatin1String("id")).toString();
            identifierOrder_.push_back(identifier_);
        } else if ((name == QLatin1String("locale") || name == QLatin1String("name")) && parent == QLatin1String("identifier")) {
            beginText();
        } else if ((name == QLatin1String("entry") && parent == QLatin1String("entries")) || name == QLatin1String("e")) {
            // Version 2's lessons name their entries with <entry id="..."/> as well;
            // only those under <entries> hold words.
            inEntry_ = true;
            entry_.clear();
            entryPlace_ = here();
            column_ = 0;
        } else if (name == QLatin1String("translation")) {
            translation_ = xml_.attributes().value(QLatin1String("id")).toString();
        } else if (name == QLatin1String("text") && parent == QLatin1String("translation")) {
            beginText();
        } else if ((name == QLatin1String("o") || name == QLatin1String("t")) && parent == QLatin1String("e")) {
            const QStringView language = xml_.attributes().value(QLatin1String("l"));
            if (!language.isEmpty()) columnLanguages_[std::to_string(column_)] = languageOfLocale(utf8(language));
            beginText();
        }
    }

    void beginText()
    {
        collecting_ = true;
        collectDepth_ = depth_;
        collected_.clear();
        textPlace_ = here();
        textStart_ = offsets_.of(xml_.characterOffset());
        brokenByMarkup_ = false;
    }

    // The word as the file has it, between the element's start tag and its end tag.
    EntryText text(std::string key)
    {
        EntryText text{std::move(key), utf8(collected_), {}, false, textPlace_};
        const std::size_t end = offsets_.of(xml_.characterOffset());
        // The end tag ends at `end`; the text after it may begin with another.
        const std::size_t endTag = end == 0 ? std::string_view::npos : text_.rfind("</", end - 1);
        if (!brokenByMarkup_ && endTag != std::string_view::npos && endTag >= textStart_) {
            const std::string_view source = text_.substr(textStart_, endTag - textStart_);
            if (source.find('<') == std::string_view::npos) {
                text.source = source;
                text.inSource = true;
            }
        }
        return text;
    }

    void end()
    {
        const QString name = path_.empty() ? QString() : path_.back();
        if (collecting_ && depth_ == collectDepth_) {
            collecting_ = false;
            endText(name);
        } else if (collecting_) {
            brokenByMarkup_ = true;  // an element inside the word
        }
        if (!collecting_ && inEntry_ && (name == QLatin1String("entry") || name == QLatin1String("e"))) emitEntry();
        path_.pop_back();
        --depth_;
    }

    void endText(const QString& name)
    {
        if (name == QLatin1String("locale")) {
            identifierLanguages_[utf8(identifier_)] = languageOfLocale(utf8(collected_));
        } else if (name == QLatin1String("name")) {
            // A name ("English", "Slovensky") decides only where no locale does.
            const std::string key = utf8(identifier_);
            if (identifierLanguages_[key] == Language::unknown) identifierLanguages_[key] = languageOfName(utf8(collected_));
        } else if (name == QLatin1String("text")) {
            entry_.push_back(text(utf8(translation_)));
        } else {
            entry_.push_back(text(std::to_string(column_++)));
        }
    }

    // The keys of the English and the Slovak words, decided once, at the first entry.
    void chooseColumns()
    {
        if (englishKey_) return;
        const auto& languages = identifierOrder_.empty() ? columnLanguages_ : identifierLanguages_;
        std::optional<std::string> english;
        std::optional<std::string> slovak;
        for (const auto& [key, language] : languages) {
            if (language == Language::english && !english) english = key;
            if (language == Language::slovak && !slovak) slovak = key;
        }
        if (english && slovak) {
            outcome_.columnsNamed = true;
            englishKey_ = english;
            slovakKey_ = slovak;
            return;
        }
        englishKey_ = identifierOrder_.size() >= 1 ? utf8(identifierOrder_[0]) : "0";
        slovakKey_ = identifierOrder_.size() >= 2 ? utf8(identifierOrder_[1]) : "1";
    }

    static FieldText field(const EntryText& text)
    {
        if (!text.inSource) return FieldText{text.decoded, text.place};
        FieldText field{text.source, text.place};
        field.html = true;  // no tags in it: the entities are read
        return field;
    }

    void emitEntry()
    {
        chooseColumns();
        const EntryText* english = nullptr;
        const EntryText* slovak = nullptr;
        for (const EntryText& text : entry_) {
            if (text.key == *englishKey_ && !english) english = &text;
            if (text.key == *slovakKey_ && !slovak) slovak = &text;
        }
        RawPair pair;
        pair.place = entryPlace_;
        if (english) pair.english = field(*english);
        if (slovak) pair.slovak = field(*slovak);
        pair.hasSecondField = english && slovak;
        if (!english && slovak) pair.english = pair.slovak;
        stopped_ = !sink_.pair(pair);
        entry_.clear();
        inEntry_ = false;
    }

    std::string_view text_;
    QXmlStreamReader xml_;
    SourceOffsets offsets_;
    PairSink& sink_;
    bool stopped_ = false;
    ReadOutcome& outcome_;
    int depth_ = 0;
    bool sawRoot_ = false;
    std::vector<QString> path_;

    QString identifier_;
    std::vector<QString> identifierOrder_;
    std::map<std::string, Language> identifierLanguages_;
    std::map<std::string, Language> columnLanguages_;
    std::optional<std::string> englishKey_;
    std::optional<std::string> slovakKey_;

    QString translation_;
    std::size_t column_ = 0;
    bool inEntry_ = false;
    std::vector<EntryText> entry_;
    Place entryPlace_;

    bool collecting_ = false;
    int collectDepth_ = 0;
    QString collected_;
    Place textPlace_;
    std::size_t textStart_ = 0;
    bool brokenByMarkup_ = false;
};

}  // namespace

bool looksLikeXml(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || text[first] != '<') return false;
    const std::string_view start = text.substr(first);
    if (start.starts_with("<?xml") || start.starts_with("<!") || start.starts_with("<kvtml")) return true;
    // "<b>dog</b>\tpes": a pair list whose words are marked up.
    const std::string_view line = start.substr(0, start.find_first_of("\r\n"));
    for (const std::string_view separator : {"\t", ";", ",", " - ", " \u2013 ", " \u2014 ", " = "})
        if (line.find(separator) != std::string_view::npos) return false;
    return true;
}

void readKvtml(std::string_view text, PairSink& sink, ReadOutcome& outcome)
{
    KvtmlReader(text, sink, outcome).run();
}

}  // namespace kvizor::import
