// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every key a user may press in the window, sent through the window as the keyboard
// sends it.

#include "ui/answer_box.h"
#include "ui/caption_label.h"
#include "ui/command_button.h"
#include "tests/window/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

using namespace kvizor;
using namespace Qt::Literals::StringLiterals;
using kvizor::testing::oneCat;
using kvizor::testing::shown;
using kvizor::testing::WindowFixture;

namespace {

// Sends keys to a freshly opened window and checks where the focus lands, what the labels show and
// what the quiz state holds. Controls are looked up by object name, so the tables can name them as
// text. Each test, and each row of a table, builds its own WindowFixture, so no focus or score
// carries over. The state's awaitingQuestion tells whether a key reached a button: it is 1 before
// a draw and 0 once a question is open.
QWidget* control(TKvizor& window, const QString& name) { return window.findChild<QWidget*>(name); }

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void focusMoves_data();
    void focusMoves();
    void enterAndSpacePressAButton_data();
    void enterAndSpacePressAButton();
    void enterInTheAnswerBoxBreaksTheLine();
    void keysInTheAnswerBox_data();
    void keysInTheAnswerBox();
    void escapeDoesNothing();
    void menuAccessKeys_data();
    void menuAccessKeys();
};

// Tab goes round Button1, Button2, Memo1 and back to Button1. On the buttons Right and Down follow
// that order, Left and Up reverse it. The arrow rows start from buttons alone.
void KeyboardTest::focusMoves_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("to");

    // Converted to the flags type because a table cell must have exactly its column's type; the
    // bare enumerator would not match.
    const auto none = Qt::KeyboardModifiers(Qt::NoModifier);
    const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::addRow("Tab from Button1") << u"Button1"_s << Qt::Key_Tab << none << u"Button2"_s;
    QTest::addRow("Tab from Button2") << u"Button2"_s << Qt::Key_Tab << none << u"Memo1"_s;
    QTest::addRow("Tab out of the answer box") << u"Memo1"_s << Qt::Key_Tab << none << u"Button1"_s;
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still held.
    QTest::addRow("Shift+Tab from Button1") << u"Button1"_s << Qt::Key_Backtab << shift << u"Memo1"_s;
    QTest::addRow("Shift+Tab out of the answer box") << u"Memo1"_s << Qt::Key_Backtab << shift << u"Button2"_s;
    QTest::addRow("Right on Button1") << u"Button1"_s << Qt::Key_Right << none << u"Button2"_s;
    QTest::addRow("Down on Button1") << u"Button1"_s << Qt::Key_Down << none << u"Button2"_s;
    QTest::addRow("Down on Button2") << u"Button2"_s << Qt::Key_Down << none << u"Memo1"_s;
    QTest::addRow("Left on Button2") << u"Button2"_s << Qt::Key_Left << none << u"Button1"_s;
    // Going back from the first control wraps round to the last.
    QTest::addRow("Up on Button1") << u"Button1"_s << Qt::Key_Up << none << u"Memo1"_s;
}

void KeyboardTest::focusMoves()
{
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, to);

    WindowFixture fixture(oneCat);
    fixture.open();
    // Set directly, so that a row tests one key and does not depend on the others.
    control(fixture.window(), from)->setFocus();
    fixture.key(key, modifiers);
    // Stops the test before a null pointer is used when nothing has the focus.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
}

void KeyboardTest::enterAndSpacePressAButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::addRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::NoModifier);
    // The keypad's Enter has another key code than the main one, so a button handling just
    // Key_Return would miss it.
    QTest::addRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::addRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers(Qt::NoModifier);
}

void KeyboardTest::enterAndSpacePressAButton()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    // The focus starts on Button1.
    fixture.key(key, modifiers);
    QCOMPARE(shown(w.question), u" cat"_s);
    QCOMPARE(fixture.state().awaitingQuestion, 0);

    w.answerBox->setFocus();
    fixture.type(u"mačka"_s);
    w.checkButton->setFocus();
    fixture.key(key, modifiers);
    QCOMPARE(shown(w.feedback), u" mačka"_s);
    QCOMPARE(shown(w.correctCount), u"Správne odpovede: 1"_s);
    // One press, one check: the second press finds no question.
    QCOMPARE(fixture.state().questionCount, 1);
}

void KeyboardTest::enterInTheAnswerBoxBreaksTheLine()
{
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    fixture.key(Qt::Key_Tab);
    fixture.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.answerBox);
    fixture.type(u"a\nb\n"_s);
    QCOMPARE(w.answerText(), "a\r\nb\r\n");
    // No button took the Enter.
    QCOMPARE(shown(w.question), QString());
    QCOMPARE(fixture.state().awaitingQuestion, 1);
}

// "a", the key, "b", typed into the answer box: what the quiz then compares.
void KeyboardTest::keysInTheAnswerBox_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QByteArray>("typed");

    const auto none = Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::addRow("Enter") << Qt::Key_Return << none << QByteArray("a\r\nb");
    QTest::addRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << QByteArray("a\r\nb");
    QTest::addRow("Shift+Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier) << QByteArray("a\r\nb");
    QTest::addRow("Space") << Qt::Key_Space << none << QByteArray("a b");
    QTest::addRow("Backspace") << Qt::Key_Backspace << none << QByteArray("b");
    QTest::addRow("Left") << Qt::Key_Left << none << QByteArray("ba");
    QTest::addRow("Tab leaves the box") << Qt::Key_Tab << none << QByteArray("a");
}

void KeyboardTest::keysInTheAnswerBox()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QByteArray, typed);

    WindowFixture fixture(oneCat);
    fixture.open();
    auto& w = fixture.window();
    fixture.click(control(w, u"Memo1"_s));
    fixture.type(u"a"_s);
    fixture.key(key, modifiers);
    fixture.type(u"b"_s);
    QCOMPARE(QByteArray::fromStdString(w.answerText()), typed);
    // No button took the key.
    QCOMPARE(shown(control(w, u"Label7"_s)), QString());
    QCOMPARE(fixture.state().awaitingQuestion, 1);
}

void KeyboardTest::escapeDoesNothing()
{
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    fixture.click(w.drawButton);
    fixture.click(w.answerBox);
    fixture.type(u"ma"_s);
    for (QWidget* focus : std::initializer_list<QWidget*>{w.answerBox, w.drawButton, w.checkButton}) {
        focus->setFocus();
        fixture.key(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), focus);
    }
    QVERIFY(w.isVisible());
    QCOMPARE(w.answerText(), "ma");
    QCOMPARE(shown(w.question), u" cat"_s);
    QCOMPARE(fixture.state().awaitingQuestion, 0);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void KeyboardTest::menuAccessKeys_data()
{
    QTest::addColumn<Qt::Key>("menuLetter");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("firstItem");
    QTest::addColumn<QString>("secondItem");

    // The ampersand stands before the access key: &Test opens with Alt+T, and its items answer to
    // Z and K.
    QTest::addRow("Alt+T") << Qt::Key_T << u"&Test"_s << u"&Začni znovu"_s << u"&Koniec"_s;
    QTest::addRow("Alt+P") << Qt::Key_P << u"&Preklad"_s << u"&Zo slovenčiny"_s << u"&Do slovensčiny"_s;
}

void KeyboardTest::menuAccessKeys()
{
    QFETCH(Qt::Key, menuLetter);
    QFETCH(QString, menu);
    QFETCH(QString, firstItem);
    QFETCH(QString, secondItem);

    WindowFixture fixture(oneCat);
    fixture.open();
    fixture.key(menuLetter, Qt::AltModifier);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(popup);
    QCOMPARE(popup->title(), menu);
    const QList<QAction*> items = popup->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), firstItem);
    QCOMPARE(items[1]->text(), secondItem);
    for (QAction* item : items) {
        QVERIFY(item->isEnabled() && item->isVisible() && !item->isCheckable());
        QVERIFY(item->shortcut().isEmpty());
    }
    // Escape closes the menu and changes nothing else.
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());
    QCOMPARE(shown(fixture.window().directionLine), u"Anglicky - Slovensky"_s);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
