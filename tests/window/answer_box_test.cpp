// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer box with long answers: a line of any length keeps exactly what was
// typed, and only a line longer than any answer a person types is wrapped anywhere
// rather than at word boundaries.

#include "ui/answer_box.h"
#include "ui/command_button.h"
#include "tests/window/window_fixture.h"

#include <QTest>

using namespace kvizor;
using namespace Qt::Literals::StringLiterals;
using kvizor::testing::oneCat;
using kvizor::testing::WindowFixture;

namespace {

// Puts texts into the window's answer box, then checks the wrap mode it chooses and the text it
// gives back. The limit comes from AnswerBox, so the cases move with it: a line of `longest`
// characters is already wrapped anywhere, and one fewer is the most that wraps at word boundaries.
// The table sets each text in one go, while wrappingFollowsTheTyping crosses the limit key by key
// in both directions.
constexpr int longest = AnswerBox::longestWordWrappedLine;

}  // namespace

class AnswerBoxTest : public QObject {
    Q_OBJECT

private slots:
    void wrapping_data();
    void wrapping();
    void wrappingFollowsTheTyping();
    void longAnswerKeepsItsText();
};

void AnswerBoxTest::wrapping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("atWordBoundaries");
    QTest::addRow("empty") << QString() << true;
    QTest::addRow("one word") << u"mačka"_s << true;
    QTest::addRow("a word longer than the box") << u"veľmi nepravdepodobný"_s << true;
    QTest::addRow("a line as long as word wrapping goes") << QString(longest - 1, u'a') << true;
    QTest::addRow("one character more") << QString(longest, u'a') << false;
    QTest::addRow("long, with blanks") << QString(longest, u' ') << false;
    // 6000 characters in all, but five at most in a line: the length of a line decides, not that
    // of the text.
    QTest::addRow("many short lines") << QString(u"mačka\n"_s).repeated(1000) << true;
    QTest::addRow("a long line after short ones") << u"a\nb\n"_s + QString(2 * longest, u'x') << false;
}

void AnswerBoxTest::wrapping()
{
    QFETCH(QString, text);
    QFETCH(bool, atWordBoundaries);
    WindowFixture fixture(oneCat);
    fixture.open();
    AnswerBox& box = *fixture.window().answerBox;
    box.setTypedText(text);
    QCOMPARE(box.wordWrapMode(), atWordBoundaries ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);
}

void AnswerBoxTest::wrappingFollowsTheTyping()
{
    WindowFixture fixture(oneCat);
    fixture.open();
    AnswerBox& box = *fixture.window().answerBox;
    fixture.click(&box);
    box.setTypedText(QString(longest - 2, u'a'));
    box.moveCursor(QTextCursor::End);
    QCOMPARE(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    fixture.type(u"b"_s);
    QCOMPARE(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    fixture.type(u"c"_s);
    QCOMPARE(box.wordWrapMode(), QTextOption::WrapAnywhere);
    fixture.key(Qt::Key_Backspace);
    QCOMPARE(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A line break splits the long line in two short ones.
    fixture.type(u"cc"_s);
    QCOMPARE(box.wordWrapMode(), QTextOption::WrapAnywhere);
    QTextCursor middle = box.textCursor();
    middle.setPosition(longest / 2);
    box.setTextCursor(middle);
    fixture.type(u"\n"_s);
    QCOMPARE(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void AnswerBoxTest::longAnswerKeepsItsText()
{
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    AnswerBox& box = *w.answerBox;
    fixture.click(&box);
    const QString pasted = QString(100 * 1024, u'č');
    box.setTypedText(pasted);
    box.moveCursor(QTextCursor::End);
    fixture.type(u"ab\ncd"_s);
    QCOMPARE(box.typedText(), pasted + u"ab\r\ncd"_s);
    QCOMPARE(w.answerText(), std::string(100 * 1024, '\xE8') + "ab\r\ncd");
}

QTEST_MAIN(AnswerBoxTest)
#include "answer_box_test.moc"
