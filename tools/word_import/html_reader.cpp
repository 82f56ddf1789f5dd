// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/html_reader.h"

#include "tools/word_import/spreadsheet_text.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

namespace kvizor::import {

namespace {

std::string lowered(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool isHtmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Elements whose content a reader of the page does not see, or sees as the page's
// frame and titles rather than its list: its navigation, header and footer, and its
// headings ("Unit 3 – School" is the list's name, never a pair of it).
bool isHidden(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_NAV:
    case GUMBO_TAG_HEADER:
    case GUMBO_TAG_FOOTER:
    case GUMBO_TAG_ASIDE:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
    case GUMBO_TAG_HEAD:
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_TITLE:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_OBJECT:
    case GUMBO_TAG_SELECT:
    case GUMBO_TAG_TEXTAREA: return true;
    default: return false;
    }
}

// Elements that begin and end a line of their own.
bool isBlock(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_ADDRESS: case GUMBO_TAG_ARTICLE: case GUMBO_TAG_ASIDE: case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_BODY: case GUMBO_TAG_CAPTION: case GUMBO_TAG_CENTER: case GUMBO_TAG_DD:
    case GUMBO_TAG_DETAILS: case GUMBO_TAG_DIR: case GUMBO_TAG_DIV:
    case GUMBO_TAG_DL: case GUMBO_TAG_DT: case GUMBO_TAG_FIELDSET: case GUMBO_TAG_FIGCAPTION:
    case GUMBO_TAG_FIGURE: case GUMBO_TAG_FOOTER: case GUMBO_TAG_FORM: case GUMBO_TAG_H1:
    case GUMBO_TAG_H2: case GUMBO_TAG_H3: case GUMBO_TAG_H4: case GUMBO_TAG_H5: case GUMBO_TAG_H6:
    case GUMBO_TAG_HEADER: case GUMBO_TAG_HGROUP: case GUMBO_TAG_HR: case GUMBO_TAG_HTML:
    case GUMBO_TAG_LI: case GUMBO_TAG_MAIN: case GUMBO_TAG_MENU: case GUMBO_TAG_NAV:
    case GUMBO_TAG_OL: case GUMBO_TAG_P: case GUMBO_TAG_PRE: case GUMBO_TAG_SECTION:
    case GUMBO_TAG_SUMMARY: case GUMBO_TAG_UL: case GUMBO_TAG_TABLE: case GUMBO_TAG_TBODY:
    case GUMBO_TAG_THEAD: case GUMBO_TAG_TFOOT: case GUMBO_TAG_OPTION: case GUMBO_TAG_LEGEND:
        return true;
    default: return false;
    }
}

// The text being gathered: a line of the page, or a table cell. Runs of white space
// are one blank, as a browser shows them, except in <pre>, whose lines stay lines.
class Gathered {
public:
    struct Line {
        std::string text;
    };

    void add(const GumboText& text, bool preformatted)
    {
        for (const char c : std::string_view(text.text)) {
            if (preformatted && c == '\n') {
                lineBreak();
            } else if (!preformatted && isHtmlSpace(c)) {
                space_ = !lines_.back().text.empty();
            } else {
                Line& line = lines_.back();
                if (space_) line.text += ' ';
                space_ = false;
                line.text += c;
            }
        }
    }
    void lineBreak()
    {
        lines_.push_back({});
        space_ = false;
    }
    bool empty() const
    {
        return std::all_of(lines_.begin(), lines_.end(), [](const Line& line) { return line.text.empty(); });
    }
    // The lines with text, each without the blanks at its end.
    std::vector<Line> takeLines()
    {
        std::vector<Line> lines;
        for (Line& line : lines_) {
            while (!line.text.empty() && isHtmlSpace(line.text.back())) line.text.pop_back();
            if (line.text.find_first_not_of(" \t") != std::string::npos) lines.push_back(std::move(line));
        }
        lines_.assign(1, Line{});
        space_ = false;
        return lines;
    }
    // All of it as one text, its lines joined by line breaks.
    Line take()
    {
        std::vector<Line> lines = takeLines();
        if (lines.empty()) return {};
        Line all = std::move(lines.front());
        for (std::size_t i = 1; i < lines.size(); ++i) all.text += "\n" + lines[i].text;
        return all;
    }

private:
    std::vector<Line> lines_{1};
    bool space_ = false;
};

class PageRows {
public:
    std::vector<Sheet> read(const GumboNode* root)
    {
        // An explicit stack: pages nest deeper than a thread's stack allows.
        struct Step {
            const GumboNode* node;
            bool leaving;
        };
        std::vector<Step> steps{{root, false}};
        while (!steps.empty()) {
            const Step step = steps.back();
            steps.pop_back();
            if (step.leaving) {
                leave(step.node->v.element.tag);
                continue;
            }
            const GumboNode* node = step.node;
            if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA) {
                text(node->v.text);
                continue;
            }
            if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_DOCUMENT && node->type != GUMBO_NODE_TEMPLATE)
                continue;  // comments
            const GumboVector& children =
                node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
            if (node->type == GUMBO_NODE_ELEMENT) {
                const GumboTag tag = node->v.element.tag;
                if (isHidden(tag)) continue;
                enter(*node);
                steps.push_back({node, true});
            }
            for (unsigned int i = children.length; i > 0; --i)
                steps.push_back({static_cast<const GumboNode*>(children.data[i - 1]), false});
        }
        endTerm();
        endLine();
        return {std::move(sheet_)};
    }

private:
    void text(const GumboText& text)
    {
        if (rowDepth_ > 0 && cellDepth_ == 0) return;  // white space between cells
        (cellDepth_ > 0 ? cell_ : line_).add(text, preformatted_ > 0);
    }

    void enter(const GumboNode& node)
    {
        const GumboTag tag = node.v.element.tag;
        if (tag == GUMBO_TAG_PRE || tag == GUMBO_TAG_LISTING || tag == GUMBO_TAG_PLAINTEXT) ++preformatted_;
        if (tag == GUMBO_TAG_TR && ++rowDepth_ == 1) {
            endLine();
            row_ = TableRow{{}, Place{++rows_, 1}};
            column_ = 0;
        } else if ((tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH) && rowDepth_ == 1 && cellDepth_++ == 0) {
            const GumboAttribute* span = gumbo_get_attribute(&node.v.element.attributes, "colspan");
            span_ = span ? std::clamp(std::atoi(span->value), 1, 1000) : 1;
        } else if (tag == GUMBO_TAG_BR) {
            if (cellDepth_ > 0) cell_.lineBreak();
            else endLine();
        } else if (tag == GUMBO_TAG_DT && cellDepth_ == 0 && rowDepth_ == 0) {
            endTerm();
            endLine();
        } else if (isBlock(tag)) {
            if (cellDepth_ > 0) {
                if (!cell_.empty()) cell_.lineBreak();
            } else {
                endLine();
            }
        }
    }

    void leave(GumboTag tag)
    {
        if (tag == GUMBO_TAG_PRE || tag == GUMBO_TAG_LISTING || tag == GUMBO_TAG_PLAINTEXT) --preformatted_;
        if ((tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH) && rowDepth_ == 1 && --cellDepth_ == 0) {
            Gathered::Line text = cell_.take();
            column_ += span_;
            if (!text.text.empty())
                placeCell(row_, TableCell{std::move(text.text), Place{row_.place.line, column_ - span_ + 1}}, budget_);
        } else if (tag == GUMBO_TAG_TR && rowDepth_ > 0 && --rowDepth_ == 0) {
            if (!row_.cells.empty()) sheet_.rows.push_back(std::move(row_));
            row_ = TableRow{};
        } else if (tag == GUMBO_TAG_DT && cellDepth_ == 0 && rowDepth_ == 0) {
            term_ = line_.take();
            termShown_ = false;
        } else if (tag == GUMBO_TAG_DD && cellDepth_ == 0 && rowDepth_ == 0 && !term_.text.empty()) {
            definition();
        } else if (isBlock(tag) && cellDepth_ == 0) {
            if (tag == GUMBO_TAG_DL) endTerm();
            endLine();
        }
    }

    // A glossary's term and each of its definitions: a row of two cells, as a table's.
    void definition()
    {
        Gathered::Line text = line_.take();
        if (text.text.empty()) return;
        const std::uint64_t row = ++rows_;
        std::string term = term_.text;
        std::replace(term.begin(), term.end(), '\n', ' ');
        std::replace(text.text.begin(), text.text.end(), '\n', ' ');
        sheet_.rows.push_back(
            TableRow{{TableCell{std::move(term), Place{row, 1}}, TableCell{std::move(text.text), Place{row, 2}}}, Place{row, 1}});
        termShown_ = true;
    }

    // A term that no definition followed is a line of its own.
    void endTerm()
    {
        if (!term_.text.empty() && !termShown_) {
            const Place place{++rows_, 1};
            sheet_.rows.push_back(TableRow{{TableCell{term_.text, place}}, place});
        }
        term_ = {};
    }

    void endLine()
    {
        for (Gathered::Line& line : line_.takeLines()) {
            const Place place{++rows_, 1};
            sheet_.rows.push_back(TableRow{{TableCell{std::move(line.text), place}}, place});
        }
    }

    Sheet sheet_;
    Gathered line_;
    Gathered cell_;
    TableRow row_;
    CellBudget budget_;
    Gathered::Line term_;    // a glossary's term, until its definitions come
    bool termShown_ = false;  // a definition of it made a row
    std::uint64_t rows_ = 0;
    std::uint64_t column_ = 0;
    int span_ = 1;
    int rowDepth_ = 0;
    int cellDepth_ = 0;
    int preformatted_ = 0;
};

std::string_view afterPrologue(std::string_view text)
{
    for (;;) {
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        const std::size_t first = text.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) return {};
        text.remove_prefix(first);
        if (text.starts_with("<!--")) {
            const std::size_t end = text.find("-->");
            if (end == std::string_view::npos) return {};
            text.remove_prefix(end + 3);
        } else if (text.starts_with("<?xml")) {
            const std::size_t end = text.find("?>");
            if (end == std::string_view::npos) return {};
            text.remove_prefix(end + 2);
        } else {
            return text;
        }
    }
}

}  // namespace

bool looksLikeHtml(std::string_view utf8)
{
    const std::string start = lowered(afterPrologue(utf8).substr(0, 64));
    if (start.starts_with("<!doctype html")) return true;
    constexpr std::array<std::string_view, 12> pageElements{"html", "head", "body", "meta", "title", "table",
                                                             "ul",   "ol",   "dl",   "div",  "p",     "h1"};
    for (const std::string_view element : pageElements) {
        if (!start.starts_with("<") || !std::string_view(start).substr(1).starts_with(element)) continue;
        const char after = start.size() > element.size() + 1 ? start[element.size() + 1] : '>';
        if (after == '>' || isHtmlSpace(after) || after == '/') return true;
    }
    return false;
}

std::optional<std::string> htmlDeclaredEncoding(std::string_view bytes)
{
    const std::string head = lowered(bytes.substr(0, 4096));
    for (std::size_t at = head.find("<meta"); at != std::string::npos; at = head.find("<meta", at + 5)) {
        const std::size_t end = head.find('>', at);
        const std::string_view tag = std::string_view(head).substr(at, end == std::string::npos ? std::string::npos : end - at);
        const std::size_t charset = tag.find("charset=");
        if (charset == std::string_view::npos) continue;
        std::size_t from = charset + 8;
        while (from < tag.size() && (tag[from] == '"' || tag[from] == '\'' || tag[from] == ' ')) ++from;
        std::size_t to = from;
        while (to < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[to])) || tag[to] == '-' || tag[to] == '_'))
            ++to;
        if (to > from) return std::string(bytes.substr(at + from, to - from));
    }
    return std::nullopt;
}

std::vector<Sheet> readHtml(std::string_view utf8)
{
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    const std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> output(
        gumbo_parse_with_options(&options, utf8.data(), utf8.size()),
        [](GumboOutput* parsed) { gumbo_destroy_output(&kGumboDefaultOptions, parsed); });
    return PageRows().read(output->document);
}

}  // namespace kvizor::import
