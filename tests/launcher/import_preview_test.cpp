// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window where a person decides how a list is read: each choice changes the
// pairs it shows, the choices come back when they are used, every control is named
// by its label and reached by the keyboard; the report offers it, and the launcher
// opens it unasked when most of a list's pairs were left out, keeps the choice in the
// list's folder and reads the list by it when it imports it again. Qt's offscreen
// platform; the windows are driven from a timer while they run modal.

#include "tests/launcher/report_box_probes.h"
#include "tests/support/temp_folder.h"
#include "tools/launcher/import_preview_dialog.h"
#include "tools/launcher/launch_plan.h"
#include "tools/launcher/report_dialog.h"
#include "tools/translations/translations.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using kvizor::testing::TempFolder;

// Runs `look` on each modal window as it shows, modal and with the keyboard focus,
// while `show` runs; a window still open a while after its look (a failed check) is
// closed, so that a failure ends the test rather than waiting for a person. Returns
// the object names of the windows looked at, in their order.
QStringList whileShown(const std::function<void()>& show, const std::function<void(QDialog*)>& look)
{
    QStringList seen;
    QDialog* looked = nullptr;
    int ticks = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (dialog == looked) {
            if (++ticks > 300) dialog->reject();
            return;
        }
        if (!QApplication::focusWidget()) return;
        looked = dialog;
        ticks = 0;
        seen << dialog->objectName();
        look(dialog);
    });
    poll.start();
    show();
    return seen;
}

QString pairsShown(QDialog* dialog)
{
    const QAbstractItemModel* pairs = dialog->findChild<QTableView*>(QStringLiteral("previewPairs"))->model();
    QStringList shown;
    for (int row = 0; row < pairs->rowCount(); ++row)
        shown << pairs->index(row, 0).data().toString() + QLatin1Char('=') + pairs->index(row, 1).data().toString();
    return shown.join(QLatin1Char(' '));
}

// Chooses the item of `value` in the choice `name`, as the arrow keys would.
void choose(QDialog* dialog, const QString& name, const QString& value)
{
    auto* choice = dialog->findChild<QComboBox*>(name);
    QVERIFY2(choice, qPrintable(name));
    const int at = choice->findData(value);
    QVERIFY2(at >= 0, qPrintable(name + QLatin1Char(' ') + value));
    choice->setFocus();
    while (choice->currentIndex() != at) QTest::keyClick(choice, at > choice->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
}

// Waits for the table to show `expected`, the list being read again after a pause.
bool showsSoon(QDialog* dialog, const QString& expected)
{
    return QTest::qWaitFor([&] { return pairsShown(dialog) == expected; }, 10000);
}

std::filesystem::path writeList(const TempFolder& folder, const std::string& name, const QByteArray& bytes)
{
    return folder.write(name, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

class ImportPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void followsEachChoice_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pairs");
        QTest::newRow("a separator it does not look for")
            << QByteArray("dog|pes\ncat|mačka\nhorse|kôň\n") << "separatorChoice"
            << "|" << QString::fromUtf8("dog=pes cat=mačka horse=kôň");
        QTest::newRow("the English words in the second column")
            << QByteArray("dog;pes\ncat;mačka\n") << "englishColumnChoice" << "1" << QString::fromUtf8("pes=dog mačka=cat");
        QTest::newRow("the Slovak words in the first column")
            << QByteArray("dog;pes\ncat;mačka\n") << "slovakColumnChoice" << "0" << QString::fromUtf8("pes=dog mačka=cat");
        QTest::newRow("a first line that names no columns but is a pair")
            << QByteArray("english;slovak\ndog;pes\n") << "headerChoice" << "no" << QString::fromUtf8("english=slovak dog=pes");
        QTest::newRow("a first line that is a header")
            << QByteArray("dog;pes\ncat;mačka\n") << "headerChoice" << "yes" << QString::fromUtf8("cat=mačka");
        QTest::newRow("marks that are part of the words")
            << QByteArray("• dog - pes\n• cat - mačka\n• horse - kôň\n") << "decorationChoice" << "none"
            << QString::fromUtf8("• dog=pes • cat=mačka • horse=kôň");
        QTest::newRow("an encoding the list is not in")
            << QByteArray("cat;mačka\nhorse;kôl\n") << "encodingChoice" << "windows-1250"
            << QString::fromUtf8("cat=maÄŤka horse=kĂ´l");
    }
    void followsEachChoice()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, choice);
        QFETCH(QString, value);
        QFETCH(QString, pairs);
        const TempFolder folder;
        const auto path = writeList(folder, "list.txt", list);
        whileShown([&] { kvizor::adjustListReading(QStringLiteral("list.txt"), QByteArray(path.c_str()), {}); },
                   [&](QDialog* dialog) {
                       QVERIFY2(pairsShown(dialog) != pairs, "the import read it so without the choice");
                       choose(dialog, choice, value);
                       QVERIFY2(showsSoon(dialog, pairs), qPrintable(pairsShown(dialog)));
                       dialog->reject();
                   });
    }

    // The sheets of a workbook are offered by their names once it has been read, and
    // the one chosen is the only one read.
    void aSheetOfAWorkbook()
    {
        const QByteArray workbook = QByteArrayLiteral(KVIZOR_FIXTURES "/several-sheets.xlsx");
        whileShown([&] { kvizor::adjustListReading(QStringLiteral("several-sheets.xlsx"), workbook, {}); },
                   [&](QDialog* dialog) {
                       QCOMPARE(pairsShown(dialog), QString::fromUtf8("apple=jablko pear=hruška table=stôl chair=stolička"));
                       auto* sheets = dialog->findChild<QComboBox*>(QStringLiteral("sheetChoice"));
                       QVERIFY(sheets->isEnabled());
                       QCOMPARE(sheets->count(), 3);
                       choose(dialog, QStringLiteral("sheetChoice"), sheets->itemData(2).toString());
                       QVERIFY2(showsSoon(dialog, QString::fromUtf8("table=stôl chair=stolička")), qPrintable(pairsShown(dialog)));
                       dialog->reject();
                   });
    }

    // What the person settled on comes back with Return; Escape gives nothing.
    void theChoicesComeBack()
    {
        const TempFolder folder;
        const auto path = writeList(folder, "list.txt", "dog|pes\ncat|mačka\n");
        std::optional<kvizor::ListChoices> chosen;
        whileShown([&] { chosen = kvizor::adjustListReading(QStringLiteral("list.txt"), QByteArray(path.c_str()), {}); },
                   [&](QDialog* dialog) {
                       choose(dialog, QStringLiteral("separatorChoice"), QStringLiteral("|"));
                       choose(dialog, QStringLiteral("englishColumnChoice"), QStringLiteral("1"));
                       QVERIFY(showsSoon(dialog, QString::fromUtf8("pes=dog mačka=cat")));
                       QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
                   });
        QVERIFY(chosen.has_value());
        QCOMPARE(chosen->read.separator, std::optional<std::string>("|"));
        QCOMPARE(chosen->read.englishColumn, std::optional<std::size_t>(1));
        QCOMPARE(chosen->read.slovakColumn, std::optional<std::size_t>(0));

        // The window opens with the choices it is given, and Escape keeps them unchanged.
        std::optional<kvizor::ListChoices> cancelled{kvizor::ListChoices{}};
        whileShown([&] { cancelled = kvizor::adjustListReading(QStringLiteral("list.txt"), QByteArray(path.c_str()), *chosen); },
                   [&](QDialog* dialog) {
                       QVERIFY(showsSoon(dialog, QString::fromUtf8("pes=dog mačka=cat")));
                       QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
                   });
        QVERIFY(!cancelled.has_value());
    }

    // Each choice is named for a screen reader by its label (a combo box's own name is
    // its current item), and Tab reaches every control.
    void everyControlNamedAndReached()
    {
        const TempFolder folder;
        const auto path = writeList(folder, "list.txt", "dog;pes\ncat;mačka\n");
        whileShown([&] { kvizor::adjustListReading(QStringLiteral("list.txt"), QByteArray(path.c_str()), {}); },
                   [&](QDialog* dialog) {
                       QStringList mnemonics;
                       for (QComboBox* choice : dialog->findChildren<QComboBox*>()) {
                           QAccessibleInterface* access = QAccessible::queryAccessibleInterface(choice);
                           QString label;
                           for (const auto& [other, relation] : access->relations(QAccessible::Label))
                               label = other->text(QAccessible::Name);
                           QVERIFY2(!label.isEmpty(), qPrintable(choice->objectName() + " has no label"));
                           const int amp = label.indexOf(QLatin1Char('&'));
                           if (amp >= 0) mnemonics << label.mid(amp + 1, 1).toLower();
                       }
                       for (QLabel* label : dialog->findChildren<QLabel*>()) {
                           const int amp = label->text().indexOf(QLatin1Char('&'));
                           if (label->buddy() && amp >= 0) mnemonics << label->text().mid(amp + 1, 1).toLower();
                       }
                       QStringList unique = mnemonics;
                       unique.removeDuplicates();
                       QCOMPARE(unique.size(), mnemonics.size());
                       auto* table = dialog->findChild<QTableView*>(QStringLiteral("previewPairs"));
                       QVERIFY(!QAccessible::queryAccessibleInterface(table)->text(QAccessible::Name).isEmpty());

                       QSet<QWidget*> reached;
                       QWidget* first = QApplication::focusWidget();
                       for (int step = 0; step < 40; ++step) {
                           reached.insert(QApplication::focusWidget());
                           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                           if (QApplication::focusWidget() == first) break;
                       }
                       for (QWidget* control : dialog->findChildren<QWidget*>()) {
                           const bool wanted = qobject_cast<QComboBox*>(control) || qobject_cast<QTableView*>(control) ||
                                               qobject_cast<QPushButton*>(control);
                           if (wanted && control->isEnabled() && control->isVisible())
                               QVERIFY2(reached.contains(control), qPrintable(control->objectName() + " " +
                                                                              control->metaObject()->className()));
                       }
                       dialog->reject();
                   });
    }

    // Every text is shown whole, in English and in Slovak, whose texts are longer.
    void everyTextWhole_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("English") << QStringLiteral("C.UTF-8");
        QTest::newRow("Slovak") << QStringLiteral("sk_SK.UTF-8");
    }
    void everyTextWhole()
    {
        QFETCH(QString, lang);
        qputenv("LANG", lang.toUtf8());
        kvizor::installTranslations(*QCoreApplication::instance());
        const TempFolder folder;
        const auto path = writeList(folder, "zvieratá a veci do školy.txt", "dog|pes\ncat|mačka\nhorse\n");
        whileShown([&] { kvizor::adjustListReading(QString::fromUtf8("zvieratá a veci do školy.txt"), QByteArray(path.c_str()), {}); },
                   [&](QDialog* dialog) {
                       kvizor::testing::expectEveryTextWhole(dialog);
                       dialog->reject();
                   });
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        qunsetenv("LANG");
    }

    // A name the heading cannot show as it is, too wide to wrap or with characters that
    // would turn its words around, is shown elided and isolated, every text whole.
    void hostileNamesKeepToTheirPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("too wide to wrap") << QString(251, QLatin1Char('w')) + QStringLiteral(".txt");
        QTest::newRow("right-to-left override") << QString::fromUtf8("zoznam\u202Etxt.exe.txt");
    }
    void hostileNamesKeepToTheirPlace()
    {
        QFETCH(QString, name);
        const TempFolder folder;
        const auto path = writeList(folder, "list.txt", "dog;pes\ncat;mačka\n");
        whileShown([&] { kvizor::adjustListReading(name, QByteArray(path.c_str()), {}); }, [&](QDialog* dialog) {
            QLabel* heading = nullptr;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (label->text().startsWith(QStringLiteral("How "))) heading = label;
            QVERIFY(heading);
            QVERIFY2(heading->text().contains(QChar(0x2068)) && heading->text().contains(QChar(0x2069)),
                     qPrintable(heading->text()));
            QVERIFY(!heading->accessibleName().contains(QChar(0x2068)));
            kvizor::testing::expectEveryTextWhole(dialog);
            dialog->reject();
        });
    }

    // The report offers the window when asked to, and says that it was chosen.
    void theReportOffersAdjusting()
    {
        kvizor::import::ImportReport report;
        report.written = 2;
        report.leftOutTotal = 1;
        report.leftOut = {{"words.csv", 3, 1, "the Slovak side is empty"}};
        kvizor::ReportAnswer answer = kvizor::ReportAnswer::start;
        whileShown([&] { answer = kvizor::askAboutImport(QStringLiteral("words.csv"), report, true); },
                   [&](QDialog* dialog) {
                       QPushButton* adjust = nullptr;
                       for (QPushButton* button : dialog->findChildren<QPushButton*>())
                           if (button->text() == QString::fromUtf8("&Adjust…")) adjust = button;
                       QVERIFY(adjust);
                       QVERIFY(!adjust->isDefault());
                       QTest::keyClick(dialog, Qt::Key_A, Qt::AltModifier);
                   });
        QCOMPARE(answer, kvizor::ReportAnswer::adjust);
        whileShown([&] { kvizor::confirmImportReport(QStringLiteral("words.csv"), report); }, [&](QDialog* dialog) {
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                QVERIFY(button->text() != QString::fromUtf8("&Adjust…"));
            dialog->reject();
        });
    }

    // A list whose pairs were mostly left out opens the window unasked; the choice made
    // there is the import's, is kept in the list's folder, and reads the list when it
    // is imported again. A list read whole shows nothing.
    void mostLeftOutOpensItByItself_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("pairs");
        QTest::newRow("each line left out")
            << QByteArray("dog|pes\ncat|mačka\nhorse|kôň\n") << QString::fromUtf8("dog=pes cat=mačka horse=kôň");
        QTest::newRow("refused whole, as no list of pairs")
            << QByteArray("dog|pes\ncat|mačka\nhorse|kôň\ncow|krava\nhen|sliepka\nduck|kačica\n")
            << QString::fromUtf8("dog=pes cat=mačka horse=kôň cow=krava hen=sliepka duck=kačica");
    }
    void mostLeftOutOpensItByItself()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, pairs);
        const TempFolder home;
        qputenv("HOME", home.path().c_str());
        qputenv("XDG_CONFIG_HOME", (home.path() / ".config").c_str());
        const auto path = writeList(home, "zvierata.txt", list);
        kvizor::LaunchPlan plan;
        const QStringList seen = whileShown([&] { plan = kvizor::planListStart(QByteArray(path.c_str())); },
                                            [&](QDialog* dialog) {
                                                QCOMPARE(dialog->objectName(), QStringLiteral("importPreview"));
                                                choose(dialog, QStringLiteral("separatorChoice"), QStringLiteral("|"));
                                                QVERIFY(showsSoon(dialog, pairs));
                                                dialog->findChild<QPushButton*>(QStringLiteral("useChoices"))->click();
                                            });
        QCOMPARE(seen.value(0), QStringLiteral("importPreview"));
        QVERIFY(plan.startQuiz);
        const std::filesystem::path folder(plan.folder.constData());
        std::ifstream kept(folder / ".kvizor-choices");
        std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
        QVERIFY2(text.find("separator=pipe\n") != std::string::npos, text.c_str());

        // Imported again, a new version of it is read by the choice: whole, nothing shown.
        std::ofstream(path, std::ios::app) << "fish|ryba\n";
        kvizor::LaunchPlan again;
        const QStringList shown = whileShown([&] { again = kvizor::planListStart(QByteArray(path.c_str())); },
                                             [&](QDialog* dialog) { dialog->reject(); });
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(',')));
        QVERIFY(again.startQuiz);
        std::ifstream dictionary(folder / "slovnik.txt");
        std::string entries((std::istreambuf_iterator<char>(dictionary)), std::istreambuf_iterator<char>());
        QVERIFY2(entries.find("fish ryba") != std::string::npos, entries.c_str());
        QVERIFY2(entries.find("dog pes") != std::string::npos, entries.c_str());
    }

    // Lines read as pairs show nothing more than the report they always had: a list
    // read whole nothing, one whose pairs lack a side (which no way of reading mends)
    // the report alone.
    void otherListsShowNoPreview_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("windows");
        QTest::newRow("read whole") << QByteArray("dog;pes\ncat;mačka\n") << QStringList{};
        QTest::newRow("every pair lacking a side") << QByteArray("english,slovak\n,mačka\ndog,\n") << QStringList{QString()};
        QTest::newRow("a pair or two left out")
            << QByteArray("dog;pes\ncat;mačka\nhorse\n") << QStringList{QString()};
    }
    void otherListsShowNoPreview()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, windows);
        const TempFolder home;
        qputenv("HOME", home.path().c_str());
        qputenv("XDG_CONFIG_HOME", (home.path() / ".config").c_str());
        const auto path = writeList(home, "list.txt", list);
        const QStringList seen = whileShown([&] { kvizor::planListStart(QByteArray(path.c_str())); },
                                            [&](QDialog* dialog) { dialog->reject(); });
        QCOMPARE(seen, windows);
    }
};

}  // namespace

QTEST_MAIN(ImportPreviewTest)
#include "import_preview_test.moc"
