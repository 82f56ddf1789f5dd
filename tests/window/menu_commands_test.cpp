// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu as a user chooses it by its access keys: the two directions, starting
// again, and quitting.

#include "tests/window/window_fixture.h"
#include "ui/answer_box.h"
#include "ui/caption_label.h"
#include "ui/command_button.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace kvizor;
using namespace Qt::Literals::StringLiterals;
using kvizor::testing::feedbackColour;
using kvizor::testing::oneCat;
using kvizor::testing::red;
using kvizor::testing::shown;
using kvizor::testing::WindowFixture;

// Drives the menu with key presses and compares the captions, scores and next question that
// follow. Each test builds its own WindowFixture over the one-entry dictionary, so the expected
// question is known and no score or direction carries over from another test. The two direction
// commands share one test body, which takes its rows from directionCommands_data. The quitting
// test alone enters the application's event loop.
class MenuCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void directionCommands_data();
    void directionCommands();
    void startAgainKeepsTheDirection();
    void koniecEndsTheProgram();
};

void MenuCommandsTest::directionCommands_data()
{
    QTest::addColumn<Qt::Key>("item");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("button1");
    QTest::addColumn<QString>("button2");
    QTest::addColumn<QString>("question");

    // The window starts in the other direction, so this row has to see both button captions
    // swapped.
    QTest::addRow("Zo slovenčiny")
        << Qt::Key_Z << u"Slovensky - Anglicky"_s << u"Slovensky >>"_s << u"Anglicky >>"_s << u" mačka"_s;
    // The direction in force already: no caption changes, the run starts again.
    QTest::addRow("Do slovensčiny")
        << Qt::Key_D << u"Anglicky - Slovensky"_s << u"Anglicky >>"_s << u"Slovensky >>"_s << u" cat"_s;
}

void MenuCommandsTest::directionCommands()
{
    QFETCH(Qt::Key, item);
    QFETCH(QString, direction);
    QFETCH(QString, button1);
    QFETCH(QString, button2);
    QFETCH(QString, question);

    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    fixture.click(w.drawButton);
    fixture.answer(u"mačka"_s);
    // A question pending, with something typed, is discarded uncounted.
    fixture.click(w.drawButton);
    fixture.click(w.answerBox);
    fixture.type(u"x"_s);

    fixture.chooseMenu(Qt::Key_P, item);
    QCOMPARE(shown(w.directionLine), direction);
    QCOMPARE(shown(w.drawButton), button1);
    QCOMPARE(shown(w.checkButton), button2);
    QCOMPARE(shown(w.question), QString());
    QCOMPARE(shown(w.feedback), QString());
    QCOMPARE(w.answerBox->typedText(), QString());
    QCOMPARE(shown(w.questionNumber), u"Číslo otázky: 1"_s);
    QCOMPARE(shown(w.correctCount), u"Správne odpovede: 0"_s);
    QCOMPARE(shown(w.successRate), u"Úspešnosť: 100 %"_s);

    fixture.click(w.checkButton);
    QCOMPARE(shown(w.feedback), QString());
    QCOMPARE(shown(w.wrongCount), u"Chybné odpovede: 0"_s);

    fixture.click(w.drawButton);
    QCOMPARE(shown(w.question), question);
    QCOMPARE(shown(w.questionNumber), u"Číslo otázky: 1"_s);
}

void MenuCommandsTest::startAgainKeepsTheDirection()
{
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    fixture.chooseMenu(Qt::Key_P, Qt::Key_Z);
    fixture.click(w.drawButton);
    fixture.click(w.checkButton);
    QCOMPARE(shown(w.wrongCount), u"Chybné odpovede: 1"_s);

    fixture.chooseMenu(Qt::Key_T, Qt::Key_Z);
    QCOMPARE(shown(w.wrongCount), u"Chybné odpovede: 0"_s);
    QCOMPARE(shown(w.feedback), QString());
    QCOMPARE(shown(w.directionLine), u"Slovensky - Anglicky"_s);
    QCOMPARE(shown(w.drawButton), u"Slovensky >>"_s);
    QCOMPARE(shown(w.checkButton), u"Anglicky >>"_s);
    // The reset leaves the colour of the last check.
    QCOMPARE(feedbackColour(w), red);
    fixture.click(w.drawButton);
    QCOMPARE(shown(w.question), u" mačka"_s);
}

void MenuCommandsTest::koniecEndsTheProgram()
{
    WindowFixture fixture(oneCat);
    fixture.open();
    // As in main(): the event loop runs until the window closes, then returns 0.
    QTimer::singleShot(0, [&fixture] { fixture.chooseMenu(Qt::Key_T, Qt::Key_K); });
    // Bounds the wait: if the window stays open, exec() returns 1 after ten seconds and the
    // comparison fails instead of hanging.
    QTimer::singleShot(10'000, [] { QApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!fixture.window().isVisible());
}

QTEST_MAIN(MenuCommandsTest)
#include "menu_commands_test.moc"
