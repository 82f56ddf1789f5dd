#include "ui/answer_box.h"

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
