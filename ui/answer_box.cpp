// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/answer_box.h"

#include <QTextBlock>
#include <QTextDocument>

namespace kvizor {

AnswerBox::AnswerBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    // Room for one line of the large italic font in a box 33 pixels high.
    document()->setDocumentMargin(1);
    connect(document(), &QTextDocument::contentsChanged, this, &AnswerBox::keepLayoutQuick);
}

void AnswerBox::keepLayoutQuick()
{
    // Every key lays its whole line out again, and wrapping at word boundaries costs
    // more the longer the line is and the longer its words: a 100 KB line without a
    // blank took seconds a key. A line that long is no answer a person types, and
    // it is wrapped anywhere at the box's edge, which costs the same for any text.
    bool longLine = false;
    for (QTextBlock block = document()->begin(); block.isValid() && !longLine; block = block.next()) {
        longLine = block.length() > longestWordWrappedLine;
    }
    const QTextOption::WrapMode wanted =
        longLine ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != wanted) setWordWrapMode(wanted);
}

QString AnswerBox::typedText() const
{
    // toPlainText() would turn a non-breaking space into a blank; the raw text keeps
    // it and marks each line's end with a paragraph or line separator.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

void AnswerBox::setTypedText(const QString& text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    setPlainText(lines);
}

}  // namespace kvizor
