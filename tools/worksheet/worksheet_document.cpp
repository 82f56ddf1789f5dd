// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/worksheet/worksheet_document.h"

#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <numeric>

namespace kvizor::worksheet {

namespace {


// A face with every letter of both languages (fonts-dejavu-core, fonts-liberation);
// fontconfig takes the nearest where neither is there.
constexpr const char* sheetFont = "DejaVu Sans";
constexpr qreal textPoints = 11;
// Room to write an answer by hand above its line.
constexpr qreal answerRowPadding = 7;

struct Columns {
    QString question;
    QString answer;
};

Columns columnsFor(SheetDirection direction)
{
    const QString english = QCoreApplication::translate("Worksheet", "English");
    const QString slovak = QCoreApplication::translate("Worksheet", "Slovak");
    return direction == SheetDirection::englishToSlovak ? Columns{english, slovak} : Columns{slovak, english};
}

QString question(const WordPair& pair, SheetDirection direction)
{
    return QString::fromStdString(direction == SheetDirection::englishToSlovak ? pair.english : pair.slovak);
}
QString answer(const WordPair& pair, SheetDirection direction)
{
    return QString::fromStdString(direction == SheetDirection::englishToSlovak ? pair.slovak : pair.english);
}

void heading(QTextCursor& cursor, const QString& text, qreal points, bool newPage)
{
    QTextBlockFormat block;
    block.setBottomMargin(points * 0.6);
    if (newPage) block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCharFormat characters;
    characters.setFontPointSize(points);
    characters.setFontWeight(QFont::Bold);
    // The document's first heading takes the block a new document starts with, so
    // that no empty line stands above it.
    if (cursor.atStart() && cursor.block().length() == 1)
        cursor.setBlockFormat(block);
    else
        cursor.insertBlock(block);
    cursor.insertText(text, characters);
}

void paragraph(QTextCursor& cursor, const QString& text)
{
    QTextBlockFormat block;
    block.setBottomMargin(textPoints);
    cursor.insertBlock(block);
    cursor.insertText(text, QTextCharFormat());
}

// A table of `rows` rows below its header, the header repeated on each page it
// runs over; `widths` in per cent. Ruled: a thin line under every cell.
QTextTable* table(QTextCursor& cursor, int rows, const QStringList& header, const QList<int>& widths)
{
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellPadding(4);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> constraints;
    for (int width : widths) constraints << QTextLength(QTextLength::PercentageLength, width);
    format.setColumnWidthConstraints(constraints);
    cursor.setCharFormat(QTextCharFormat());
    QTextTable* made = cursor.insertTable(rows + 1, int(header.size()), format);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int column = 0; column < header.size(); ++column) {
        QTextTableCell cell = made->cellAt(0, column);
        QTextTableCellFormat ruled = cell.format().toTableCellFormat();
        ruled.setBottomBorder(1.2);
        ruled.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        ruled.setBottomBorderBrush(Qt::black);
        cell.setFormat(ruled);
        cell.firstCursorPosition().insertText(header[column], bold);
    }
    return made;
}

void setCell(QTextTable* table, int row, int column, const QString& text, qreal padding = 0)
{
    QTextTableCell cell = table->cellAt(row, column);
    QTextTableCellFormat ruled = cell.format().toTableCellFormat();
    ruled.setBottomBorder(0.5);
    ruled.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    ruled.setBottomBorderBrush(Qt::darkGray);
    if (padding > 0) ruled.setTopPadding(padding + 4);
    cell.setFormat(ruled);
    if (!text.isEmpty()) cell.firstCursorPosition().insertText(text, QTextCharFormat());
}

void addList(QTextCursor& cursor, const std::vector<WordPair>& pairs, const SheetRequest& request)
{
    heading(cursor, request.title, 18, false);
    const Columns columns = columnsFor(request.direction);
    QTextTable* words = table(cursor, int(pairs.size()), {columns.question, columns.answer}, {50, 50});
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        setCell(words, int(i) + 1, 0, question(pairs[i], request.direction));
        setCell(words, int(i) + 1, 1, answer(pairs[i], request.direction));
    }
}

void addTest(QTextCursor& cursor, const std::vector<WordPair>& pairs, const SheetRequest& request)
{
    const std::vector<std::size_t> order = drawnOrder(pairs.size(), request.seed);
    const Columns columns = columnsFor(request.direction);
    const QString number = QCoreApplication::translate("Worksheet", "No.");

    heading(cursor, QCoreApplication::translate("Worksheet", "Test: %1").arg(request.title), 18, false);
    paragraph(cursor, QCoreApplication::translate("Worksheet", "Name: %1").arg(QString(40, QLatin1Char('_'))));
    paragraph(cursor, request.direction == SheetDirection::englishToSlovak
                          ? QCoreApplication::translate("Worksheet", "Write the Slovak word beside each English one.")
                          : QCoreApplication::translate("Worksheet", "Write the English word beside each Slovak one."));
    QTextTable* asked = table(cursor, int(order.size()), {number, columns.question, columns.answer}, {10, 45, 45});
    for (std::size_t row = 0; row < order.size(); ++row) {
        setCell(asked, int(row) + 1, 0, QString::number(row + 1), answerRowPadding);
        setCell(asked, int(row) + 1, 1, question(pairs[order[row]], request.direction), answerRowPadding);
        setCell(asked, int(row) + 1, 2, {}, answerRowPadding);
    }
    cursor.movePosition(QTextCursor::End);

    heading(cursor, QCoreApplication::translate("Worksheet", "Answer key: %1").arg(request.title), 16, true);
    QTextTable* key = table(cursor, int(order.size()), {number, columns.question, columns.answer}, {10, 45, 45});
    for (std::size_t row = 0; row < order.size(); ++row) {
        setCell(key, int(row) + 1, 0, QString::number(row + 1));
        setCell(key, int(row) + 1, 1, question(pairs[order[row]], request.direction));
        setCell(key, int(row) + 1, 2, answer(pairs[order[row]], request.direction));
    }
}

}  // namespace

std::vector<std::size_t> drawnOrder(std::size_t count, quint64 seed)
{
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Fisher–Yates with Qt's generator, whose numbers for a seed are the same on
    // every platform (std::shuffle's are the standard library's own).
    QRandomGenerator64 generator(seed);
    for (std::size_t i = count; i > 1; --i) std::swap(order[i - 1], order[generator.bounded(quint64(i))]);
    return order;
}

std::unique_ptr<QTextDocument> makeWorksheet(const std::vector<WordPair>& pairs, const SheetRequest& request)
{
    auto document = std::make_unique<QTextDocument>();
    QFont font(QString::fromLatin1(sheetFont));
    font.setPointSizeF(textPoints);
    // Letters as they are typed, never joined: with any letter spacing Qt makes no
    // ligatures, so "fish" is f, i, s, h to a pupil's screen reader and to a search
    // in the PDF, not "ﬁsh". A twentieth of a pixel is the least spacing Qt keeps
    // (its unit is 1/64), and no eye sees it.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    document->setDefaultFont(font);
    document->setMetaInformation(QTextDocument::DocumentTitle, request.title);
    QTextCursor cursor(document.get());
    if (request.kind == SheetKind::list)
        addList(cursor, pairs, request);
    else
        addTest(cursor, pairs, request);
    return document;
}

void printWorksheet(QTextDocument& document, QPagedPaintDevice& device, bool keepDevicePage)
{
    if (!keepDevicePage) {
        // QTextDocument::print keeps 2 cm on every side itself, the page's number
        // in the bottom one.
        device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
    }
    document.print(&device);
}

}  // namespace kvizor::worksheet
