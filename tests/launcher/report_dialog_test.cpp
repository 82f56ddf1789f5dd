// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report a person reads before the quiz of an imported list: what it says, in
// English and in Slovak, which button Return and Escape press, and that the pairs
// left out are in its details; and that it shows every text whole. Run on Qt's
// offscreen platform; the box is driven from a timer while it runs modal, as a person
// would drive it.

#include "tests/launcher/report_box_probes.h"
#include "tools/launcher/report_dialog.h"
#include "tools/word_import/pair_collector.h"
#include "tools/translations/translations.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

using namespace kvizor::testing;

kvizor::import::ImportReport leftOutReport()
{
    kvizor::import::ImportReport report;
    report.written = 3;
    report.changed = 1;
    report.leftOutTotal = 2;
    report.leftOut = {{"/home/a/words.csv", 3, 5, "the Slovak side is empty"},
                      {"/home/a/words.csv", 6, 11, "the Slovak side \"veľký dom\" holds a blank"}};
    return report;
}

// A heading's text as a person reads it: the marks that isolate the list's name
// (U+2068, U+2069) are not drawn.
QString withoutIsolates(QString text)
{
    return text.remove(QChar(0x2068)).remove(QChar(0x2069));
}

// Runs `look` on the box once it is shown, modal and has the keyboard focus, while
// `show` runs it. A box still open a while after `look` (a failed check in it) is
// closed, so that a failure ends the test rather than waiting for a person.
template <class Show>
void whileShown(Show show, const std::function<void(QDialog*)>& look)
{
    bool looked = false;
    int ticks = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        ++ticks;
        if (looked || ticks > 500) {
            if (ticks > 500 + 200) dialog->reject();
            return;
        }
        if (!QApplication::focusWidget()) return;
        looked = true;
        ticks = 500;
        look(dialog);
    });
    poll.start();
    show();
    QVERIFY2(looked, "no modal box with the keyboard focus was shown");
}


class ReportDialogTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        qunsetenv("LANG");
    }

    void answers_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("starts");
        QTest::addRow("Return starts the quiz") << int(Qt::Key_Return) << true;
        QTest::addRow("Enter starts the quiz") << int(Qt::Key_Enter) << true;
        QTest::addRow("Escape cancels") << int(Qt::Key_Escape) << false;
    }
    void answers()
    {
        QFETCH(int, key);
        QFETCH(bool, starts);
        bool started = !starts;
        whileShown([&] { started = kvizor::confirmImportReport(QStringLiteral("words.csv"), leftOutReport()); },
                   [&](QDialog*) {
                       QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
                   });
        QCOMPARE(started, starts);
    }

    void cancelButtonCancels()
    {
        bool started = true;
        whileShown([&] { started = kvizor::confirmImportReport(QStringLiteral("words.csv"), leftOutReport()); },
                   [&](QDialog* dialog) {
                       for (QPushButton* button : dialog->findChildren<QPushButton*>())
                           if (button->text() == QStringLiteral("Cancel")) QTest::mouseClick(button, Qt::LeftButton);
                   });
        QVERIFY(!started);
    }

    void saysWhatCameOfTheImport_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("startCaption");
        QTest::addColumn<QString>("detailsLine");
        QTest::addRow("English") << QStringLiteral("C.UTF-8")
                                 << QStringList{QStringLiteral("words.csv is ready for the quiz"),
                                                QStringLiteral("In the quiz: 3 pairs"),
                                                QStringLiteral("With a changed word: 1 pair"),
                                                QStringLiteral("Left out: 2 pairs")}
                                 << QStringLiteral("&Start the quiz")
                                 << QStringLiteral("line 3: left out: the Slovak side is empty");
        QTest::addRow("Slovak") << QStringLiteral("sk_SK.UTF-8")
                                << QStringList{QStringLiteral("Zoznam words.csv je pripravený na precvičovanie"),
                                               QStringLiteral("Na precvičovanie: 3 dvojice"),
                                               QStringLiteral("S upraveným slovom: 1 dvojica"),
                                               QStringLiteral("Vynechané: 2 dvojice")}
                                << QStringLiteral("&Začať precvičovanie")
                                << QStringLiteral("riadok 3: vynechaná: the Slovak side is empty");
    }
    void saysWhatCameOfTheImport()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, said);
        QFETCH(QString, startCaption);
        QFETCH(QString, detailsLine);
        qputenv("LANG", lang.toUtf8());
        kvizor::installTranslations(*QCoreApplication::instance());
        whileShown([&] { kvizor::confirmImportReport(QStringLiteral("words.csv"), leftOutReport()); },
                   [&](QDialog* dialog) {
                       const QString shown = withoutIsolates(shownText(dialog));
                       for (const QString& part : said) QVERIFY2(shown.contains(part), qPrintable(shown));
                       QPushButton* start = defaultButton(dialog);
                       QVERIFY(start);
                       QCOMPARE(start->text(), startCaption);
                       QVERIFY(start->hasFocus());
                       // A screen reader hears the box's heading and what it says.
                       QVERIFY(dialog->accessibleName().contains(said.front()));
                       const QString heard = accessibleTexts(dialog);
                       for (const QString& part : said) QVERIFY2(heard.contains(part), qPrintable(heard));
                       // The body once: it is its label's, not the dialog's description too.
                       for (const QString& part : said.mid(1)) QVERIFY2(heard.count(part) == 1, qPrintable(heard));
                       QVERIFY(heard.contains(QString(startCaption).remove(QLatin1Char('&'))));

                       auto* details = dialog->findChild<QPlainTextEdit*>(QStringLiteral("leftOutPairs"));
                       QVERIFY(details);
                       QVERIFY(!details->isVisible());
                       QVERIFY(details->toPlainText().contains(detailsLine));
                       QVERIFY(details->toPlainText().contains(QStringLiteral("6: ")));
                       QVERIFY(details->toPlainText().contains(QStringLiteral("the Slovak side \"veľký dom\"")));
                       QTest::keyClick(dialog->findChild<QPushButton*>(QStringLiteral("details")), Qt::Key_Space);
                       QVERIFY(details->isVisible());
                       dialog->reject();
                   });
    }

    void headingSaysWhatHappened_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("changed");
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<QString>("heading");
        QTest::addRow("English, words changed and pairs left out")
            << QStringLiteral("C.UTF-8") << 1 << 2
            << QStringLiteral("words.csv is ready for the quiz, but some words had to be changed and some pairs left out.");
        QTest::addRow("English, pairs only left out")
            << QStringLiteral("C.UTF-8") << 0 << 1
            << QStringLiteral("words.csv is ready for the quiz, but some pairs had to be left out.");
        QTest::addRow("English, words only changed")
            << QStringLiteral("C.UTF-8") << 2 << 0
            << QStringLiteral("words.csv is ready for the quiz, but some words had to be changed.");
        QTest::addRow("Slovak, words changed and pairs left out")
            << QStringLiteral("sk_SK.UTF-8") << 1 << 2
            << QStringLiteral("Zoznam words.csv je pripravený na precvičovanie, niektoré slová však bolo treba upraviť "
                              "a niektoré dvojice vynechať.");
        QTest::addRow("Slovak, pairs only left out")
            << QStringLiteral("sk_SK.UTF-8") << 0 << 1
            << QStringLiteral("Zoznam words.csv je pripravený na precvičovanie, niektoré dvojice však bolo treba vynechať.");
        QTest::addRow("Slovak, words only changed")
            << QStringLiteral("sk_SK.UTF-8") << 2 << 0
            << QStringLiteral("Zoznam words.csv je pripravený na precvičovanie, niektoré slová však bolo treba upraviť.");
    }
    void headingSaysWhatHappened()
    {
        QFETCH(QString, lang);
        QFETCH(int, changed);
        QFETCH(int, leftOut);
        QFETCH(QString, heading);
        qputenv("LANG", lang.toUtf8());
        kvizor::installTranslations(*QCoreApplication::instance());
        kvizor::import::ImportReport report = leftOutReport();
        report.changed = static_cast<std::uint64_t>(changed);
        report.leftOutTotal = static_cast<std::uint64_t>(leftOut);
        report.leftOut.resize(report.leftOutTotal);
        whileShown([&] { kvizor::confirmImportReport(QStringLiteral("words.csv"), report); }, [&](QDialog* dialog) {
            QCOMPARE(withoutIsolates(dialog->findChildren<QLabel*>().value(0)->text()), heading);
            QCOMPARE(dialog->accessibleName(), heading);
            dialog->reject();
        });
    }

    // In English and in Slovak, with the details shut and open, at whatever scale the
    // test runs (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS: tests/launcher/CMakeLists.txt).
    void everyTextShowsWhole_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("detailsPresses");
        QTest::addRow("English, details shut") << QStringLiteral("C.UTF-8") << 0;
        QTest::addRow("English, details open") << QStringLiteral("C.UTF-8") << 1;
        QTest::addRow("English, details opened and shut") << QStringLiteral("C.UTF-8") << 2;
        QTest::addRow("Slovak, details shut") << QStringLiteral("sk_SK.UTF-8") << 0;
        QTest::addRow("Slovak, details open") << QStringLiteral("sk_SK.UTF-8") << 1;
        QTest::addRow("Slovak, details opened and shut") << QStringLiteral("sk_SK.UTF-8") << 2;
    }
    void everyTextShowsWhole()
    {
        QFETCH(QString, lang);
        QFETCH(int, detailsPresses);
        qputenv("LANG", lang.toUtf8());
        kvizor::installTranslations(*QCoreApplication::instance());
        whileShown([&] { kvizor::confirmImportReport(QStringLiteral("words.csv"), leftOutReport()); },
                   [&](QDialog* dialog) {
                       for (int press = 0; press < detailsPresses; ++press) {
                           QTest::keyClick(dialog->findChild<QPushButton*>(QStringLiteral("details")), Qt::Key_Space);
                           // The box takes its new size when its layout is next laid out.
                           QTest::qWait(50);
                       }
                       auto* details = dialog->findChild<QPlainTextEdit*>(QStringLiteral("leftOutPairs"));
                       QVERIFY(details);
                       QCOMPARE(details->isVisible(), detailsPresses % 2 == 1);
                       expectEveryTextWhole(dialog);
                       dialog->reject();
                   });
    }

    // A name the box cannot show as it is: too wide to wrap, or with characters that
    // would turn the heading's own words around. It is shown in its place, isolated,
    // and every text still whole.
    void hostileNamesKeepToTheirPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("elided");
        QTest::addRow("251 letters without a blank") << QString(247, QLatin1Char('w')) + QStringLiteral(".csv") << true;
        QTest::addRow("a right-to-left override") << QStringLiteral("lesson\u202Evsc.txt") << false;
        QTest::addRow("Hebrew letters") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD.csv") << false;
    }
    void hostileNamesKeepToTheirPlace()
    {
        QFETCH(QString, name);
        QFETCH(bool, elided);
        whileShown([&] { kvizor::confirmImportReport(name, leftOutReport()); }, [&](QDialog* dialog) {
            const QString heading = dialog->findChildren<QLabel*>().value(0)->text();
            QVERIFY2(heading.startsWith(QChar(0x2068)), qPrintable(heading));
            const qsizetype end = heading.indexOf(QChar(0x2069));
            QVERIFY2(end > 0, qPrintable(heading));
            const QString shownName = heading.mid(1, end - 1);
            if (elided) {
                QVERIFY2(shownName.contains(QChar(0x2026)), qPrintable(shownName));
                QVERIFY(shownName.startsWith(QStringLiteral("www")));
                QVERIFY(shownName.endsWith(QStringLiteral("w.csv")));
            } else {
                QCOMPARE(shownName, name);
            }
            QVERIFY(heading.mid(end + 1).startsWith(QStringLiteral(" is ready for the quiz")));
            QVERIFY2(!dialog->accessibleName().contains(QChar(0x2068)), qPrintable(dialog->accessibleName()));
            expectEveryTextWhole(dialog);
            dialog->reject();
        });
    }

    // Each change at its line of the pupil's list, with the line's text, in words a
    // pupil knows: a line without a separator, a symbol the quiz cannot write, a
    // repeat and where the pair stood first, and words changed before → after.
    void tellsEveryChangeAtItsLine_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("English") << QStringLiteral("C.UTF-8")
                                 << QStringList{
                                        QStringLiteral("line 2, “ cat ,mačka”: changed: “ cat ” → “cat”"),
                                        QStringLiteral("line 3, “dog pes”: left out: the line has no dash or tab between the two words"),
                                        QStringLiteral("line 4, “😀,smajlík”: left out: the symbol 😀 can't be written with the quiz's letters"),
                                        QStringLiteral("line 5, “cat,mačka”: left out: the same pair as on line 2")};
        QTest::addRow("Slovak") << QStringLiteral("sk_SK.UTF-8")
                                << QStringList{
                                       QStringLiteral("riadok 2, „ cat ,mačka“: zmenená: “ cat ” → “cat”"),
                                       QStringLiteral("riadok 3, „dog pes“: vynechaná: na riadku nie je pomlčka ani tabulátor medzi dvoma slovami"),
                                       QStringLiteral("riadok 4, „😀,smajlík“: vynechaná: symbol 😀 sa nedá napísať písmenami kvízu"),
                                       QStringLiteral("riadok 5, „cat,mačka“: vynechaná: tá istá dvojica ako na riadku 2")};
    }
    void tellsEveryChangeAtItsLine()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, lines);
        qputenv("LANG", lang.toUtf8());
        kvizor::installTranslations(*QCoreApplication::instance());
        kvizor::import::ImportReport report;
        report.written = 1;
        report.changed = 1;
        report.leftOutTotal = 3;
        using kvizor::import::LeftOut;
        report.leftOut = {{"w.csv", 3, 1, "no second field", int(LeftOut::noSecondField)},
                          {"w.csv", 4, 1, "\"😀\" (U+1F600) has no form", int(LeftOut::noForm), "😀"},
                          {"w.csv", 5, 1, "the same pair as entry 1", int(LeftOut::repeat), {}, 2}};
        for (auto [place, text] : {std::pair{0, "dog pes"}, std::pair{1, "😀,smajlík"}, std::pair{2, "cat,mačka"}})
            report.leftOut[std::size_t(place)].lineText = text;
        report.changes = {{"w.csv", 2, 1, " cat ", "mačka", "cat", "mačka", " cat ,mačka"}};
        whileShown([&] { kvizor::confirmImportReport(QStringLiteral("w.csv"), report); }, [&](QDialog* dialog) {
            auto* details = dialog->findChild<QPlainTextEdit*>(QStringLiteral("leftOutPairs"));
            QVERIFY(details);
            QCOMPARE(details->toPlainText().split(QLatin1Char('\n')), lines);
            for (const char* programmers : {"U+1F600", "field", "entry 1"})
                QVERIFY2(!details->toPlainText().contains(QLatin1String(programmers)), programmers);
            dialog->reject();
        });
    }

    // The counts in the plural forms of the language: 1 dvojica, 2 dvojice, 5 dvojíc.
    void countsInTheirPluralForms_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("said");
        QTest::addRow("English, 1") << QStringLiteral("C.UTF-8") << 1 << QStringLiteral("In the quiz: 1 pair");
        QTest::addRow("English, 2") << QStringLiteral("C.UTF-8") << 2 << QStringLiteral("In the quiz: 2 pairs");
        QTest::addRow("Slovak, 1") << QStringLiteral("sk_SK.UTF-8") << 1 << QStringLiteral("Na precvičovanie: 1 dvojica");
        QTest::addRow("Slovak, 2") << QStringLiteral("sk_SK.UTF-8") << 2 << QStringLiteral("Na precvičovanie: 2 dvojice");
        QTest::addRow("Slovak, 4") << QStringLiteral("sk_SK.UTF-8") << 4 << QStringLiteral("Na precvičovanie: 4 dvojice");
        QTest::addRow("Slovak, 5") << QStringLiteral("sk_SK.UTF-8") << 5 << QStringLiteral("Na precvičovanie: 5 dvojíc");
        QTest::addRow("Slovak, 11") << QStringLiteral("sk_SK.UTF-8") << 11 << QStringLiteral("Na precvičovanie: 11 dvojíc");
    }
    void countsInTheirPluralForms()
    {
        QFETCH(QString, lang);
        QFETCH(int, count);
        QFETCH(QString, said);
        qputenv("LANG", lang.toUtf8());
        kvizor::installTranslations(*QCoreApplication::instance());
        kvizor::import::ImportReport report = leftOutReport();
        report.written = std::uint64_t(count);
        whileShown([&] { kvizor::confirmImportReport(QStringLiteral("w.csv"), report); }, [&](QDialog* dialog) {
            const QStringList shown = withoutIsolates(shownText(dialog)).split(QLatin1Char('\n'));
            QVERIFY2(shown.contains(said), qPrintable(shown.join(QStringLiteral(" | "))));
            dialog->reject();
        });
    }

    // Details, to a screen reader: a button that opens and shuts, not a check box.
    void detailsIsAButtonThatOpensAndShuts()
    {
        whileShown([&] { kvizor::confirmImportReport(QStringLiteral("words.csv"), leftOutReport()); }, [&](QDialog* dialog) {
            auto* button = dialog->findChild<QPushButton*>(QStringLiteral("details"));
            QVERIFY(button);
            QVERIFY(!button->isCheckable());
            QAccessibleInterface* told = QAccessible::queryAccessibleInterface(button);
            QVERIFY(told);
            QCOMPARE(told->role(), QAccessible::Button);
            QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Details"));
            QVERIFY(told->state().expandable);
            QVERIFY(!told->state().expanded);
            QVERIFY(!told->state().checkable);
            QTest::keyClick(button, Qt::Key_Space);
            QVERIFY(told->state().expanded);
            QVERIFY(dialog->findChild<QPlainTextEdit*>(QStringLiteral("leftOutPairs"))->isVisible());
            told->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QVERIFY(!told->state().expanded);
            QVERIFY(!dialog->findChild<QPlainTextEdit*>(QStringLiteral("leftOutPairs"))->isVisible());
            dialog->reject();
        });
    }

    void morePairsThanKeptAreCounted()
    {
        // English, with its plural forms, as the launcher installs it.
        qputenv("LANG", "C.UTF-8");
        kvizor::installTranslations(*QCoreApplication::instance());
        kvizor::import::ImportReport report = leftOutReport();
        report.leftOutTotal = 1002;
        whileShown([&] { kvizor::confirmImportReport(QStringLiteral("words.csv"), report); }, [&](QDialog* dialog) {
            auto* details = dialog->findChild<QPlainTextEdit*>(QStringLiteral("leftOutPairs"));
            QVERIFY(details);
            QVERIFY2(details->toPlainText().contains(QStringLiteral("and 1000 more pairs left out")), qPrintable(details->toPlainText()));
            dialog->reject();
        });
    }

    void nothingToAskHasOnlyClose_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("buttons");
        QTest::addRow("English") << QStringLiteral("en_GB.UTF-8")
                                 << QStringLiteral("nothing.csv has nothing the quiz can ask, so no quiz starts.")
                                 << QStringLiteral("Every pair of the list was left out; the details say why.")
                                 << QStringList{QStringLiteral("&Details"), QStringLiteral("Close")};
        QTest::addRow("Slovak") << QStringLiteral("sk_SK.UTF-8")
                                << QStringLiteral("V zozname nothing.csv nie je nič, čo by sa dalo precvičovať")
                                << QStringLiteral("Všetky dvojice zo zoznamu boli vynechané")
                                << QStringList{QStringLiteral("&Podrobnosti"), QStringLiteral("Zavrieť")};
    }
    void nothingToAskHasOnlyClose()
    {
        QFETCH(QString, lang);
        QFETCH(QString, heading);
        QFETCH(QString, reason);
        QFETCH(QStringList, buttons);
        qputenv("LANG", lang.toUtf8());
        kvizor::installTranslations(*QCoreApplication::instance());
        kvizor::import::ImportReport report = leftOutReport();
        report.written = 0;
        report.errors = {{"/home/a/Kvizor/nothing/slovnik.txt", 0, 0, "no pair to write: nothing written"}};
        whileShown([&] { kvizor::showNothingToAsk(QStringLiteral("nothing.csv"), report); }, [&](QDialog* dialog) {
            const QString shown = withoutIsolates(shownText(dialog));
            QVERIFY2(shown.contains(heading), qPrintable(shown));
            QVERIFY2(shown.contains(reason), qPrintable(shown));
            QCOMPARE(buttonCaptions(dialog), buttons);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QVERIFY(!QApplication::activeModalWidget());
    }
};

}  // namespace

QTEST_MAIN(ReportDialogTest)
#include "report_dialog_test.moc"
