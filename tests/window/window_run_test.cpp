// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz as a user runs it through the window: clicks on the buttons and typing
// into the answer box.

#include "ui/answer_box.h"
#include "ui/caption_label.h"
#include "ui/code_page.h"
#include "ui/command_button.h"
#include "quiz/score_texts.h"
#include "tests/window/window_fixture.h"
#include "ui/window_layout.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace kvizor;
using namespace Qt::Literals::StringLiterals;
using kvizor::testing::feedbackColour;
using kvizor::testing::lime;
using kvizor::testing::oneCat;
using kvizor::testing::red;
using kvizor::testing::shown;
using kvizor::testing::WindowFixture;

class WindowRunTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheLayoutTexts();
    void wholeRun();
    void answers_data();
    void answers();
    void button1WhileAQuestionIsPending();
    void labelsShowAmpersandsLiterally();
    void longWordsAreShownCutAndJudgedWhole_data();
    void longWordsAreShownCutAndJudgedWhole();
    void everyControlHasAnAccessibleName();
};

void WindowRunTest::startsWithTheLayoutTexts()
{
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    QCOMPARE(w.windowTitle(), u"Kvizor"_s);
    QCOMPARE(w.frameGeometry(), QRect(200, 107, 449, 264));
    QCOMPARE(w.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    QCOMPARE(QApplication::focusWidget(), w.drawButton);

    QCOMPARE(shown(w.question), QString());
    QCOMPARE(shown(w.feedback), QString());
    QCOMPARE(w.answerBox->typedText(), QString());
    QCOMPARE(shown(w.prompt), u"Napíš preklad: "_s);
    QCOMPARE(shown(w.drawButton), u"Anglicky >>"_s);
    QCOMPARE(shown(w.checkButton), u"Slovensky >>"_s);
    QCOMPARE(shown(w.directionLine), u"Anglicky - Slovensky"_s);
    // The score texts at start are the reset texts, but for the blank after "0".
    QCOMPARE(shown(w.questionNumber), fromCp1250(questionNumberText(1)));
    QCOMPARE(shown(w.correctCount), fromCp1250(correctCountText(0)) + u' ');
    QCOMPARE(shown(w.wrongCount), fromCp1250(wrongCountText(0)));
    QCOMPARE(shown(w.successRate), fromCp1250(successRateText(100)));
    QCOMPARE(shown(w.errorRate), fromCp1250(errorRateText(100)));

    // The empty question and feedback lines are one blank of the large italic font.
    QCOMPARE(w.question->geometry(), QRect(120, 48, 5, 23));
    QCOMPARE(w.feedback->geometry(), QRect(120, 128, 5, 23));
    // The score texts at start stay inside the score panel, as they were laid out.
    for (const CaptionLabel* score : {w.directionLine, w.questionNumber, w.correctCount, w.wrongCount, w.successRate, w.errorRate}) {
        QVERIFY2(score->geometry().right() < 416, qPrintable(score->objectName()));
    }
    QCOMPARE(feedbackColour(w), QColor(Qt::black));
    QCOMPARE(fixture.state().awaitingQuestion, 1);
    QCOMPARE(fixture.state().direction, Direction::englishToSlovak);
    QCOMPARE(fixture.state().entryCount, 1);
}

void WindowRunTest::wholeRun()
{
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();

    fixture.click(w.drawButton);
    QCOMPARE(shown(w.question), u" cat"_s);
    QCOMPARE(shown(w.questionNumber), u"Číslo otázky: 1"_s);
    QCOMPARE(w.question->size(), w.question->captionSize(u" cat"_s));
    fixture.answer(u"mačka"_s);
    QCOMPARE(shown(w.feedback), u" mačka"_s);
    QCOMPARE(feedbackColour(w), lime);
    QCOMPARE(shown(w.correctCount), u"Správne odpovede: 1"_s);
    QCOMPARE(shown(w.successRate), u"Úspešnosť: 100 %"_s);
    QCOMPARE(shown(w.errorRate), u"Chybovosť: 0 %"_s);
    QCOMPARE(w.answerBox->typedText(), u"mačka"_s);

    // The draw empties the feedback line and the answer box.
    fixture.click(w.drawButton);
    QCOMPARE(shown(w.feedback), QString());
    QCOMPARE(w.answerBox->typedText(), QString());
    QCOMPARE(shown(w.questionNumber), u"Číslo otázky: 2"_s);
    fixture.answer(u"mačka\n"_s);
    QCOMPARE(shown(w.feedback), u"mačka"_s);
    QCOMPARE(feedbackColour(w), red);
    QCOMPARE(shown(w.wrongCount), u"Chybné odpovede: 1"_s);
    QCOMPARE(shown(w.successRate), u"Úspešnosť: 50 %"_s);
    QCOMPARE(shown(w.errorRate), u"Chybovosť: 50 %"_s);

    fixture.click(w.drawButton);
    fixture.answer(u"mačka"_s);
    QCOMPARE(feedbackColour(w), lime);
    QCOMPARE(shown(w.correctCount), u"Správne odpovede: 2"_s);
    QCOMPARE(shown(w.wrongCount), u"Chybné odpovede: 1"_s);
    QCOMPARE(shown(w.successRate), u"Úspešnosť: 66 %"_s);
    QCOMPARE(shown(w.errorRate), u"Chybovosť: 34 %"_s);
    QCOMPARE(shown(w.questionNumber), u"Číslo otázky: 3"_s);

    // Checking again without a question counts nothing.
    fixture.click(w.checkButton);
    QCOMPARE(shown(w.correctCount), u"Správne odpovede: 2"_s);
    QCOMPARE(shown(w.wrongCount), u"Chybné odpovede: 1"_s);
}

// memoBytes is what the window makes of the typed text, and correct is whether those bytes equal
// the dictionary's answer exactly: case, blanks, accents and line breaks all count.
void WindowRunTest::answers_data()
{
    QTest::addColumn<QByteArray>("dictionary");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("memoBytes");
    QTest::addColumn<bool>("correct");

    // A string_view promises no closing zero, so the length is passed along.
    const QByteArray cat(oneCat.data(), static_cast<qsizetype>(oneCat.size()));
    QTest::addRow("Slovak letters") << cat << u"mačka"_s << QByteArray("ma\xE8ka") << true;
    // One Enter turns into the two bytes CR LF.
    QTest::addRow("line break at the end") << cat << u"mačka\n"_s << QByteArray("ma\xE8ka\r\n") << false;
    QTest::addRow("line break inside, CR LF") << cat << u"ma\nčka"_s << QByteArray("ma\r\n\xE8ka") << false;
    QTest::addRow("case of one letter") << cat << u"Mačka"_s << QByteArray("Ma\xE8ka") << false;
    QTest::addRow("blank after") << cat << u"mačka "_s << QByteArray("ma\xE8ka ") << false;
    QTest::addRow("without the caron") << cat << u"macka"_s << QByteArray("macka") << false;
    // The character has no byte in the code page and becomes "?", which is also this entry's
    // answer, so it counts as right.
    QTest::addRow("outside the code page is ?") << QByteArray("1 smile ?\n") << u"☺"_s << QByteArray("?") << true;
    QTest::addRow("one ? for a surrogate pair")
        << QByteArray("1 smile ?\n") << u"😀"_s << QByteArray("?") << true;
    QTest::addRow("euro sign") << QByteArray("1 euro \x80\n") << u"€"_s << QByteArray("\x80") << true;
    // Byte A0 does not separate words, so the answer stays one word of three bytes.
    QTest::addRow("non-breaking space kept")
        << QByteArray("1 space a\xA0z\n") << u"a\u00A0z"_s << QByteArray("a\xA0z") << true;
    // An ordinary blank is byte 20, not A0, and the two are not treated as equal.
    QTest::addRow("a blank is no non-breaking space")
        << QByteArray("1 space a\xA0z\n") << u"a z"_s << QByteArray("a z") << false;
}

void WindowRunTest::answers()
{
    QFETCH(QByteArray, dictionary);
    QFETCH(QString, typed);
    QFETCH(QByteArray, memoBytes);
    QFETCH(bool, correct);

    WindowFixture fixture(std::string_view(dictionary.constData(), static_cast<std::size_t>(dictionary.size())));
    fixture.open();
    TKvizor& w = fixture.window();
    fixture.click(w.drawButton);
    fixture.click(w.answerBox);
    fixture.type(typed);
    QCOMPARE(QByteArray::fromStdString(w.answerText()), memoBytes);
    fixture.click(w.checkButton);
    const QString answer = fromCp1250(fixture.state().answerWord);
    QCOMPARE(feedbackColour(w), correct ? lime : red);
    QCOMPARE(shown(w.feedback), correct ? u' ' + answer : answer);
}

void WindowRunTest::button1WhileAQuestionIsPending()
{
    WindowFixture fixture("1 cat ma\xE8ka\n2 dog pes\n");
    fixture.open();
    TKvizor& w = fixture.window();
    fixture.click(w.drawButton);
    const QString question = shown(w.question);
    fixture.click(w.answerBox);
    fixture.type(u"pe"_s);
    fixture.click(w.drawButton);
    QCOMPARE(shown(w.question), question);
    QCOMPARE(shown(w.questionNumber), u"Číslo otázky: 1"_s);
    QCOMPARE(w.answerBox->typedText(), u"pe"_s);
    QCOMPARE(fixture.state().questionCount, 1);
    QCOMPARE(fixture.state().awaitingQuestion, 0);
}


void WindowRunTest::labelsShowAmpersandsLiterally()
{
    WindowFixture fixture("1 rock&roll rokenrol && spol\n");
    fixture.open();
    TKvizor& w = fixture.window();
    fixture.click(w.drawButton);
    fixture.click(w.checkButton);
    QCOMPARE(shown(w.question), u" rock&roll rokenrol &&"_s);
    QCOMPARE(shown(w.feedback), u"spol"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(w.question)->text(QAccessible::Name),
             u"Otázka: rock&roll rokenrol &&"_s);
}

// A word longer than a screen shows is shown, sized and spoken cut, its last
// character an ellipsis; the quiz keeps it whole and judges the whole word.
void WindowRunTest::longWordsAreShownCutAndJudgedWhole_data()
{
    QTest::addColumn<int>("questionLength");
    QTest::addColumn<int>("answerLength");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QString>("shownQuestion");
    QTest::addColumn<QString>("shownFeedback");

    const QString a = u"a"_s, b = u"b"_s, cut = u"\u2026"_s;
    QTest::addRow("shown whole at the longest a label shows")
        << 4095 << 4095 << b.repeated(4095) << true << u' ' + a.repeated(4095) << u' ' + b.repeated(4095);
    QTest::addRow("cut one character past it, the whole answer typed")
        << 4096 << 4096 << b.repeated(4096) << true << u' ' + a.repeated(4094) + cut << u' ' + b.repeated(4094) + cut;
    // A wrong answer is shown without the blank before it.
    QTest::addRow("what is shown of a cut answer typed")
        << 4096 << 4097 << b.repeated(4095) << false << u' ' + a.repeated(4094) + cut << b.repeated(4095) + cut;
    QTest::addRow("a question of ten million characters")
        << 10'000'000 << 3 << b.repeated(3) << true << u' ' + a.repeated(4094) + cut << u' ' + b.repeated(3);
}

void WindowRunTest::longWordsAreShownCutAndJudgedWhole()
{
    QFETCH(int, questionLength);
    QFETCH(int, answerLength);
    QFETCH(QString, typed);
    QFETCH(bool, correct);
    QFETCH(QString, shownQuestion);
    QFETCH(QString, shownFeedback);

    const auto questionBytes = static_cast<std::size_t>(questionLength);
    const auto answerBytes = static_cast<std::size_t>(answerLength);
    const std::string entry = "1 " + std::string(questionBytes, 'a') + ' ' + std::string(answerBytes, 'b') + '\n';
    WindowFixture fixture{std::string_view(entry)};
    fixture.open();
    TKvizor& w = fixture.window();
    fixture.click(w.drawButton);
    QCOMPARE(shown(w.question), shownQuestion);
    QCOMPARE(w.question->size(), w.question->captionSize(shownQuestion));
    QCOMPARE(QAccessible::queryAccessibleInterface(w.question)->text(QAccessible::Name),
             u"Otázka: "_s + shownQuestion.mid(1));
    QCOMPARE(fixture.state().questionWord.size(), questionBytes);
    QCOMPARE(fixture.state().answerWord.size(), answerBytes);

    w.answerBox->setTypedText(typed);
    fixture.click(w.checkButton);
    QCOMPARE(feedbackColour(w), correct ? lime : red);
    QCOMPARE(shown(w.feedback), shownFeedback);
    QCOMPARE(fixture.state().correctCount, correct ? 1 : 0);
}

void WindowRunTest::everyControlHasAnAccessibleName()
{
    WindowFixture fixture(oneCat);
    TKvizor& w = fixture.window();
    // Every control a screen reader is shown; the picture, bevels and shapes are not.
    for (const ControlRow& row : formControls()) {
        if (row.kind == ControlClass::picture || row.kind == ControlClass::bevel || row.kind == ControlClass::shape) {
            continue;
        }
        auto* control = w.findChild<QWidget*>(QString::fromLatin1(row.name));
        QVERIFY2(control, row.name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(accessible, row.name);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), row.name);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(w.drawButton)->role(), QAccessible::Button);
    QCOMPARE(QAccessible::queryAccessibleInterface(w.drawButton)->text(QAccessible::Name), u"Anglicky >>"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(w.drawButton)->text(QAccessible::Description), u"Ďalšia otázka"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(w.answerBox)->role(), QAccessible::EditableText);
    // Named by the label it shows, which says it labels the box.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w.answerBox);
    QCOMPARE(box->text(QAccessible::Name), u"Napíš preklad:"_s);
    const auto labels = box->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->object(), w.prompt);
    const auto labelled = QAccessible::queryAccessibleInterface(w.prompt)->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.front().first->object(), w.answerBox);
    QVERIFY(!QAccessible::queryAccessibleInterface(w.mainMenu)->text(QAccessible::Name).isEmpty());
    for (QMenu* menu : {w.testMenu, w.translationMenu}) {
        QVERIFY(!QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name).isEmpty());
    }
    QCOMPARE(w.directionItems.size(), 2u);
    for (QAction* item : {w.startAgainItem, w.quitItem, w.directionItems.front(), w.directionItems.back()}) {
        QVERIFY(!item->text().isEmpty());
    }
}

QTEST_MAIN(WindowRunTest)
#include "window_run_test.moc"
