// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Failures of the dictionary as the user meets them: the message box before the
// window opens, and over it after a draw that could not read the file.

#include "ui/answer_box.h"
#include "ui/application_title.h"
#include "ui/caption_label.h"
#include "ui/command_button.h"
#include "tests/window/window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <filesystem>

using namespace kvizor;
using namespace Qt::Literals::StringLiterals;
using kvizor::testing::BoxWatcher;
using kvizor::testing::oneCat;
using kvizor::testing::SeenBox;
using kvizor::testing::shown;
using kvizor::testing::WindowFixture;

namespace {

// Drives the window into dictionary failures and checks both the message box and the state left
// behind. WindowFixture prepares a folder and makes the window, keeping the boxes met on the way;
// BoxWatcher catches one that appears later. Both paths end in checkBox, which compares title,
// text, icon, buttons and whether the main window was showing. Access key marks are stripped from
// captions first, so "&OK" and "OK" count as equal. A separate table checks how the box title is
// made from the program's path.
QStringList withoutAccessKeys(QStringList texts)
{
    for (QString& text : texts) text.remove(u'&');
    return texts;
}

// A failed comparison returns from this helper alone: the test is marked as failed, but its caller
// goes on.
void checkBox(const SeenBox& box, const QString& title, const QString& text, bool windowVisible)
{
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(withoutAccessKeys(box.buttons), QStringList{u"OK"_s});
    QCOMPARE(box.mainWindowVisible, windowVisible);
}

}  // namespace

class FailureBoxTest : public QObject {
    Q_OBJECT

private slots:
    void failureAtStart_data();
    void failureAtStart();
    void failingDrawShowsTheBoxAndGoesOn();
    void applicationTitle_data();
    void applicationTitle();
};

void FailureBoxTest::failureAtStart_data()
{
    QTest::addColumn<QByteArray>("dictionary");
    QTest::addColumn<bool>("asFolder");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("entryCount");

    // Neither a folder nor any content, so the callback below creates nothing.
    QTest::addRow("no slovnik.txt") << QByteArray() << false << u"File not found."_s << 0;
    // The first line is good and stays counted; the x where a number belongs stops the reading,
    // hence one entry.
    QTest::addRow("an invalid number") << QByteArray("1 cat ma\xE8ka\nx dog pes\n") << false
                                       << u"Invalid numeric input."_s << 1;
    QTest::addRow("slovnik.txt a folder") << QByteArray() << true << u"I/O error 21."_s << 0;
}

void FailureBoxTest::failureAtStart()
{
    QFETCH(QByteArray, dictionary);
    QFETCH(bool, asFolder);
    QFETCH(QString, text);
    QFETCH(int, entryCount);

    WindowFixture fixture(
        [&](const kvizor::testing::TempFolder& folder) {
            if (asFolder) std::filesystem::create_directory(folder.path() / "slovnik.txt");
            if (!dictionary.isEmpty()) folder.write("slovnik.txt", dictionary.toStdString());
        },
        u"Quiz"_s);
    QCOMPARE(fixture.boxesAtStart().size(), 1);
    checkBox(fixture.boxesAtStart().front(), u"Quiz"_s, text, false);

    // After OK the window opens as usual.
    fixture.open();
    TKvizor& w = fixture.window();
    QVERIFY(w.isVisible());
    QCOMPARE(QApplication::focusWidget(), w.drawButton);
    QCOMPARE(shown(w.questionNumber), u"Číslo otázky: 1"_s);
    QCOMPARE(shown(w.correctCount), u"Správne odpovede: 0 "_s);
    QCOMPARE(shown(w.directionLine), u"Anglicky - Slovensky"_s);
    QCOMPARE(fixture.state().awaitingQuestion, 1);
    QCOMPARE(fixture.state().direction, Direction::englishToSlovak);
    QCOMPARE(fixture.state().entryCount, entryCount);
}

void FailureBoxTest::failingDrawShowsTheBoxAndGoesOn()
{
    WindowFixture fixture(oneCat, u"Quiz"_s);
    QVERIFY(fixture.boxesAtStart().isEmpty());
    fixture.open();
    TKvizor& w = fixture.window();
    fixture.click(w.drawButton);
    fixture.answer(u"mačka"_s);
    fixture.click(w.answerBox);
    fixture.type(u" more"_s);
    w.drawButton->setFocus();

    const auto dictionaryPath = fixture.folder().path() / "slovnik.txt";
    std::filesystem::remove(dictionaryPath);
    {
        BoxWatcher watcher;
        fixture.key(Qt::Key_Space);
        QCOMPARE(watcher.seen().size(), 1);
        checkBox(watcher.seen().front(), u"Quiz"_s, u"File not found."_s, true);
    }
    // The draw had emptied the lines before it failed; nothing was counted.
    QCOMPARE(shown(w.feedback), QString());
    QCOMPARE(shown(w.question), QString());
    QCOMPARE(w.answerBox->typedText(), QString());
    QCOMPARE(shown(w.questionNumber), u"Číslo otázky: 1"_s);
    QCOMPARE(shown(w.correctCount), u"Správne odpovede: 1"_s);
    QCOMPARE(fixture.state().awaitingQuestion, 1);
    // The focus comes back to where it was when the box is gone.
    QTRY_COMPARE(QApplication::focusWidget(), w.drawButton);

    // The program goes on: the next press tries again.
    fixture.folder().write("slovnik.txt", oneCat);
    fixture.click(w.drawButton);
    QCOMPARE(shown(w.question), u" cat"_s);
    QCOMPARE(shown(w.questionNumber), u"Číslo otázky: 2"_s);
}

// The title is the part after the last slash, cut at its first period, with the first letter kept
// and the rest made small: /opt/QUIZ.EXE gives QUIZ, then Quiz.
void FailureBoxTest::applicationTitle_data()
{
    QTest::addColumn<QString>("programPath");
    QTest::addColumn<QString>("title");

    QTest::addRow("upper case with an extension") << u"/opt/QUIZ.EXE"_s << u"Quiz"_s;
    QTest::addRow("the first letter kept small") << u"kvizor"_s << u"kvizor"_s;
    QTest::addRow("a relative path") << u"./build/ui/KVIZOR"_s << u"Kvizor"_s;
    QTest::addRow("up to the first period") << u"Kvizor.debug.bin"_s << u"Kvizor"_s;
    // The folder's period must not count: cutting there before taking the file name would leave
    // "a".
    QTest::addRow("a period in a folder") << u"/home/a.b/QuIz"_s << u"Quiz"_s;
    QTest::addRow("a period first") << u".Kvizor"_s << QString();
    // Small letters are needed beyond ASCII as well: ÍSLA becomes ísla.
    QTest::addRow("Slovak letters") << u"/usr/bin/ČÍSLA"_s << u"Čísla"_s;
}

void FailureBoxTest::applicationTitle()
{
    QFETCH(QString, programPath);
    QFETCH(QString, title);
    QCOMPARE(kvizor::applicationTitle(programPath), title);
}

QTEST_MAIN(FailureBoxTest)
#include "failure_box_test.moc"
