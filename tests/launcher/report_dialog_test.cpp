// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report a person reads before the quiz of an imported list: what it says, in
// English and in Slovak, which button Return and Escape press, and that the pairs
// left out are in its details; and that it shows every text whole. Run on Qt's
// offscreen platform; the box is driven from a timer while it runs modal, as a person
// would drive it.

#include "tests/launcher/report_box_probes.h"
#include "tools/launcher/report_dialog.h"
#include "tools/translations/translations.h"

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
                                                QStringLiteral("Pairs in the quiz: 3"),
                                                QStringLiteral("Pairs with a changed word: 1"),
                                                QStringLiteral("Pairs left out: 2")}
                                 << QStringLiteral("&Start the quiz")
                                 << QStringLiteral("line 3: the Slovak side is empty");
        QTest::addRow("Slovak") << QStringLiteral("sk_SK.UTF-8")
                                << QStringList{QStringLiteral("Zoznam words.csv je pripravený na precvičovanie"),
                                               QStringLiteral("Dvojice na precvičovanie: 3"),
                                               QStringLiteral("Dvojice s upraveným slovom: 1"),
                                               QStringLiteral("Vynechané dvojice: 2")}
                                << QStringLiteral("&Začať precvičovanie")
                                << QStringLiteral("riadok 3: the Slovak side is empty");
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
                       QVERIFY(dialog->accessibleDescription().contains(said.at(1)));
                       const QString heard = accessibleTexts(dialog);
                       for (const QString& part : said) QVERIFY2(heard.contains(part), qPrintable(heard));
                       QVERIFY(heard.contains(QString(startCaption).remove(QLatin1Char('&'))));

                       auto* details = dialog->findChild<QPlainTextEdit*>(QStringLiteral("leftOutPairs"));
                       QVERIFY(details);
                       QVERIFY(!details->isVisible());
                       QVERIFY(details->toPlainText().contains(detailsLine));
                       QVERIFY(details->toPlainText().contains(QStringLiteral("6: the Slovak side \"veľký dom\"")));
                       for (QPushButton* button : dialog->findChildren<QPushButton*>())
                           if (button->isCheckable()) QTest::keyClick(button, Qt::Key_Space);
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
                           for (QPushButton* button : dialog->findChildren<QPushButton*>())
                               if (button->isCheckable()) QTest::keyClick(button, Qt::Key_Space);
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

    void morePairsThanKeptAreCounted()
    {
        kvizor::import::ImportReport report = leftOutReport();
        report.leftOutTotal = 1002;
        whileShown([&] { kvizor::confirmImportReport(QStringLiteral("words.csv"), report); }, [&](QDialog* dialog) {
            auto* details = dialog->findChild<QPlainTextEdit*>(QStringLiteral("leftOutPairs"));
            QVERIFY(details);
            QVERIFY2(details->toPlainText().endsWith(QStringLiteral("and 1000 more")), qPrintable(details->toPlainText()));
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
