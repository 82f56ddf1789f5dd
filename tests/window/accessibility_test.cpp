// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a screen reader is given it: what each control is called, what is
// left out of the tree, and what is announced after a draw and a check. (What the
// screen reader hears over AT-SPI is screen_reader_test's.)

#include "tests/window/window_fixture.h"
#include "ui/caption_label.h"
#include "ui/answer_box.h"
#include "ui/command_button.h"
#include "ui/frames.h"
#include "ui/picture.h"
#include "ui/screen_reader.h"

#include <QAccessible>
#include <QEvent>
#include <QTest>

using namespace kvizor;
using namespace Qt::Literals::StringLiterals;
using kvizor::testing::oneCat;
using kvizor::testing::WindowFixture;

namespace {

// Asks Qt's accessibility interfaces what the quiz window reports about its controls and its
// announcements. The tests work the window through WindowFixture, with clicks, typed answers and
// menu keys, and read the names back with accessibleName. Announcements are caught by
// AnnouncementLog, which watches the announcer widget's events and notes its name at the moment it
// is shown. The log hears nothing from before it was made, so it has to exist before the draw
// whose message is expected.
QString accessibleName(QObject* object) { return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name); }

// The announcer's notification and every message it has had shown, in order.
class AnnouncementLog : public QObject {
public:
    // The widget is found by its object name, so these tests depend on that name. The log is
    // declared after the fixture and goes first; Qt drops the filter of a destroyed object by
    // itself.
    explicit AnnouncementLog(TKvizor& window) : notice_(window.findChild<QWidget*>(u"announcer"_s))
    {
        Q_ASSERT(notice_);
        notice_->installEventFilter(this);
    }
    QWidget* notice() const { return notice_; }
    const QStringList& messages() const { return messages_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The name is read during the Show event, so the announcer must set its text before it
        // shows itself. A new text on a widget that stays visible is not noted.
        if (watched == notice_ && event->type() == QEvent::Show) messages_ << accessibleName(notice_);
        // False lets the event go on to the widget, which behaves as it would without the log.
        return false;
    }

private:
    QWidget* notice_;
    QStringList messages_;
};

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void labelsAreNamedByWhatTheyShow_data();
    void labelsAreNamedByWhatTheyShow();
    void decorationsAreLeftOutOfTheTree();
    void buttonNamesHoldTheirCaptions();
    void drawAndCheckAreAnnounced();
    void theSameResultIsAnnouncedAgain();
    void wordsTooLongToShowAreAnnouncedAsShown();
    void menuCommandsAreAnnounced_data();
    void menuCommandsAreAnnounced();
    void nothingIsAnnouncedWithoutADrawOrJudgement();
    void spokenTexts_data();
    void spokenTexts();
};

void AccessibilityTest::labelsAreNamedByWhatTheyShow_data()
{
    // The column also steers the test: "-" draws a question and leaves it unanswered, and any
    // other text is given as the answer after the draw.
    QTest::addColumn<QString>("answer");  // empty: no question drawn
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addRow("question line at start") << QString() << u"Label7"_s << u"Otázka"_s;
    QTest::addRow("feedback line at start") << QString() << u"Label1"_s << u"Správna odpoveď"_s;
    QTest::addRow("prompt, its blank unspoken") << QString() << u"Label9"_s << u"Napíš preklad:"_s;
    QTest::addRow("direction") << QString() << u"Label8"_s << u"Smer prekladu: Anglicky - Slovensky"_s;
    QTest::addRow("right answers at start") << QString() << u"Label3"_s << u"Správne odpovede: 0"_s;
    QTest::addRow("question line after a draw") << u"-"_s << u"Label7"_s << u"Otázka: cat"_s;
    QTest::addRow("question number") << u"-"_s << u"Label2"_s << u"Číslo otázky: 1"_s;
    QTest::addRow("feedback line, right") << u"mačka"_s << u"Label1"_s << u"Správna odpoveď: mačka"_s;
    QTest::addRow("right answers") << u"mačka"_s << u"Label3"_s << u"Správne odpovede: 1"_s;
    QTest::addRow("success rate") << u"mačka"_s << u"Label5"_s << u"Úspešnosť: 100 %"_s;
    QTest::addRow("feedback line, wrong") << u"pes"_s << u"Label1"_s << u"Správna odpoveď: mačka"_s;
    QTest::addRow("wrong answers") << u"pes"_s << u"Label4"_s << u"Chybné odpovede: 1"_s;
    QTest::addRow("error rate") << u"pes"_s << u"Label6"_s << u"Chybovosť: 100 %"_s;
}

void AccessibilityTest::labelsAreNamedByWhatTheyShow()
{
    QFETCH(QString, answer);
    QFETCH(QString, label);
    QFETCH(QString, name);
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    if (!answer.isEmpty()) fixture.click(w.drawButton);
    if (!answer.isEmpty() && answer != u"-"_s) fixture.answer(answer);
    QCOMPARE(accessibleName(w.findChild<CaptionLabel*>(label)), name);
}

void AccessibilityTest::decorationsAreLeftOutOfTheTree()
{
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(w.drawButton)->parent();
    QVERIFY(form);
    QList<QObject*> shown;
    for (int i = 0; i < form->childCount(); ++i) {
        QAccessibleInterface* child = form->child(i);
        QVERIFY(child);
        QCOMPARE(form->indexOfChild(child), i);
        shown << child->object();
    }
    const QList<QObject*> decorations{w.background, w.scoreFrame, w.questionFrame, w.questionPanel, w.scorePanel};
    for (QObject* decoration : decorations) {
        QVERIFY2(!shown.contains(decoration), qPrintable(decoration->objectName()));
    }
    const QList<QObject*> controls{w.feedback, w.questionNumber, w.correctCount, w.wrongCount, w.successRate, w.errorRate,
                                   w.question, w.directionLine, w.prompt, w.drawButton, w.checkButton, w.answerBox};
    for (QObject* control : controls) {
        QVERIFY2(shown.contains(control), qPrintable(control->objectName()));
    }
    // Found by place as well: a point on the question panel is the form's own.
    const QPoint onPanel = w.questionPanel->mapToGlobal(QPoint(100, 100));
    QAccessibleInterface* atPoint = form->childAt(onPanel.x(), onPanel.y());
    QVERIFY(!atPoint || !decorations.contains(atPoint->object()));
}

void AccessibilityTest::buttonNamesHoldTheirCaptions()
{
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    QCOMPARE(accessibleName(w.drawButton), u"Anglicky >>"_s);
    QCOMPARE(accessibleName(w.checkButton), u"Slovensky >>"_s);
    fixture.chooseMenu(Qt::Key_P, Qt::Key_Z);
    QCOMPARE(accessibleName(w.drawButton), u"Slovensky >>"_s);
    QCOMPARE(accessibleName(w.checkButton), u"Anglicky >>"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(w.checkButton)->text(QAccessible::Description), u"Skontrolovať odpoveď"_s);
}

void AccessibilityTest::drawAndCheckAreAnnounced()
{
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    AnnouncementLog log(w);
    QCOMPARE(QAccessible::queryAccessibleInterface(log.notice())->role(), QAccessible::Notification);
    // It takes no room on the form.
    QVERIFY(log.notice()->size().isEmpty());
    fixture.click(w.drawButton);
    QCOMPARE(log.messages(), QStringList{u"Otázka: cat"_s});
    fixture.answer(u"macka"_s);
    QCOMPARE(log.messages().last(), u"Nesprávne, správne je mačka"_s);
    fixture.click(w.drawButton);
    fixture.answer(u"mačka"_s);
    QCOMPARE(log.messages(), (QStringList{u"Otázka: cat"_s, u"Nesprávne, správne je mačka"_s, u"Otázka: cat"_s, u"Správne"_s}));
    QVERIFY(!QAccessible::queryAccessibleInterface(log.notice())->state().invisible);
}

void AccessibilityTest::theSameResultIsAnnouncedAgain()
{
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    AnnouncementLog log(w);
    for (int round = 0; round < 2; ++round) {
        fixture.click(w.drawButton);
        fixture.answer(u"mačka"_s);
    }
    QCOMPARE(log.messages(), (QStringList{u"Otázka: cat"_s, u"Správne"_s, u"Otázka: cat"_s, u"Správne"_s}));
}

// What is heard is what is seen: a word cut on the screen is spoken cut, not read out
// whole to the screen reader however long it is.
void AccessibilityTest::wordsTooLongToShowAreAnnouncedAsShown()
{
    const std::string entry = "1 " + std::string(4096, 'a') + ' ' + std::string(4097, 'b') + '\n';
    WindowFixture fixture{std::string_view(entry)};
    fixture.open();
    TKvizor& w = fixture.window();
    AnnouncementLog log(w);
    fixture.click(w.drawButton);
    fixture.answer(u"b"_s);
    const QString a = u"a"_s, b = u"b"_s;
    QCOMPARE(log.messages(), (QStringList{u"Otázka: "_s + a.repeated(4094) + u'\u2026',
                                          u"Nesprávne, správne je "_s + b.repeated(4095) + u'\u2026'}));
}

void AccessibilityTest::menuCommandsAreAnnounced_data()
{
    QTest::addColumn<Qt::Key>("menu");
    QTest::addColumn<Qt::Key>("item");
    QTest::addColumn<QString>("message");
    QTest::addRow("Zo slovenčiny") << Qt::Key_P << Qt::Key_Z << u"Smer prekladu: Slovensky - Anglicky. Začína sa znovu"_s;
    QTest::addRow("Do slovensčiny, the direction in force")
        << Qt::Key_P << Qt::Key_D << u"Smer prekladu: Anglicky - Slovensky. Začína sa znovu"_s;
    QTest::addRow("Začni znovu") << Qt::Key_T << Qt::Key_Z << u"Začína sa znovu"_s;
}

// The captions change on the screen, where the focus is not: each command is said
// once, in one message.
void AccessibilityTest::menuCommandsAreAnnounced()
{
    QFETCH(Qt::Key, menu);
    QFETCH(Qt::Key, item);
    QFETCH(QString, message);
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    fixture.click(w.drawButton);
    AnnouncementLog log(w);
    fixture.chooseMenu(menu, item);
    QCOMPARE(log.messages(), QStringList{message});
}

void AccessibilityTest::nothingIsAnnouncedWithoutADrawOrJudgement()
{
    // No dictionary: the draw fails and shows its box; a check without a question
    // judges nothing.
    WindowFixture fixture(std::nullopt);
    fixture.open();
    TKvizor& w = fixture.window();
    AnnouncementLog log(w);
    {
        testing::BoxWatcher watcher;
        fixture.click(w.drawButton);
        QCOMPARE(watcher.seen().size(), 1);
    }
    fixture.click(w.checkButton);
    QVERIFY(log.messages().isEmpty());
}

void AccessibilityTest::spokenTexts_data()
{
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("expected");
    QTest::addRow("question, its leading blank unspoken") << spokenQuestion(u" cat"_s) << u"Otázka: cat"_s;
    QTest::addRow("no question word") << spokenQuestion(u" "_s) << u"Otázka"_s;
    QTest::addRow("right") << spokenJudgement(true, u"mačka"_s) << u"Správne"_s;
    QTest::addRow("wrong") << spokenJudgement(false, u"mačka"_s) << u"Nesprávne, správne je mačka"_s;
    QTest::addRow("wrong, no answer word") << spokenJudgement(false, QString()) << u"Nesprávne"_s;
    QTest::addRow("start again") << spokenStartAgain() << u"Začína sa znovu"_s;
}

void AccessibilityTest::spokenTexts()
{
    QFETCH(QString, spoken);
    QFETCH(QString, expected);
    QCOMPARE(spoken, expected);
}

// Makes a main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class stands in this .cpp file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
