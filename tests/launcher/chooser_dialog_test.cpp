// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chooser Kvizor opens with from the menu, driven as a person drives it while it
// runs modal: which list Return, Enter, a double-click and the Start button start,
// Escape that starts none, a file dropped onto it, Show in folder and Edit the list
// handing the desktop the folder and the person's own file, Remove sending a list's
// folder (never the person's file) to the trash, and that every control is named and
// reached from the keyboard, in English and in Slovak. On Qt's offscreen platform,
// with a home, state and trash folder of the test's own.

#include "tests/launcher/report_box_probes.h"
#include "tools/launcher/chooser_dialog.h"
#include "tools/launcher/opened_lists.h"
#include "tools/translations/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>

#include <functional>

namespace {

// One thing a person does in a window: `window` names the window it is done in (its
// objectName, or a class it is of), the chooser when none is given.
struct Step {
    template <class Act>
    Step(Act act, const char* window = "chooser") : act(std::move(act)), window(window)
    {
    }
    std::function<void(QWidget*)> act;
    const char* window;
};

// Runs the steps in turn, each once its window is the modal one on top (the chooser
// having the keyboard for the first). A step runs from an event of its own, so that a
// window it opens runs modal while the others go on. Windows still open long after
// (a failed check in a step) are closed, so that a failure ends the test rather than
// waiting for a person.
void whileShown(const std::function<void()>& show, std::vector<Step> steps)
{
    std::size_t started = 0;
    QSet<QWidget*> busy;  // the windows a step is running on
    int ticks = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (++ticks > 1000) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            return;
        }
        if (started == steps.size() || busy.contains(modal)) return;
        const Step& step = steps[started];
        if (modal->objectName() != QLatin1String(step.window) && !modal->inherits(step.window)) return;
        // On the offscreen platform a window a box returns to is not made active
        // again: only the first step waits for the keyboard.
        if (started == 0 && !QApplication::focusWidget()) return;
        ++started;
        busy.insert(modal);
        QTimer::singleShot(0, modal, [&, act = step.act, modal] {
            act(modal);
            busy.remove(modal);
        });
    });
    poll.start();
    show();
    QVERIFY2(started == steps.size() && busy.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 steps ran").arg(started).arg(steps.size())));
}

template <class Widget = QWidget>
Widget* child(QWidget* dialog, const char* name)
{
    auto* found = dialog->findChild<Widget*>(QString::fromLatin1(name));
    if (!found) qWarning("no %s in the chooser", name);
    return found;
}

// Where the desktop was asked to open a file or folder.
class DesktopStandIn : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class ChooserDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QString user_;
    QString sample_;
    QString ownList_;  // the person's file zvierata came from

    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void init()
    {
        QVERIFY(home_.isValid());
        QDir(home_.path()).removeRecursively();
        QDir().mkpath(home_.path());
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_STATE_HOME", (home_.path() + QStringLiteral("/state")).toUtf8());
        qputenv("XDG_DATA_HOME", (home_.path() + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + QStringLiteral("/config")).toUtf8());
        user_ = home_.path() + QStringLiteral("/Documents/Kvizor");
        sample_ = home_.path() + QStringLiteral("/sample.txt");
        ownList_ = home_.path() + QStringLiteral("/School/zvierata.csv");
        // A desktop's data folder, where the trash is.
        QDir().mkpath(home_.path() + QStringLiteral("/data"));
        write(sample_, "1 cat ma\xe8ka\n2 dog pes\n");
        write(user_ + QStringLiteral("/slovnik.txt"), "1 cat ma\xe8ka\n2 dog pes\n");
        write(ownList_, "english,slovak\ncat,mačka\n");
        write(user_ + QStringLiteral("/zvierata/slovnik.txt"), "1 cat ma\xe8ka\n");
        write(user_ + QStringLiteral("/zvierata/.kvizor-list"), QFile::encodeName(ownList_) + '\n');
        write(user_ + QStringLiteral("/farby/slovnik.txt"), "1 red \xe8" "erven\xe1\n2 blue modr\xe1\n");
        // zvierata practised last, then the folder's own list; farby never.
        kvizor::noteOpened(user_);
        QTest::qWait(5);
        kvizor::noteOpened(user_ + QStringLiteral("/zvierata"));
    }
    void cleanup()
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        qunsetenv("LANG");
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void startsTheListChosen_data()
    {
        QTest::addColumn<std::function<void(QWidget*)>>("choose");
        QTest::addColumn<QString>("folder");
        auto keys = [](QList<Qt::Key> pressed) {
            return std::function<void(QWidget*)>([pressed](QWidget*) {
                for (Qt::Key key : pressed) QTest::keyClick(QApplication::focusWidget(), key);
            });
        };
        QTest::addRow("Return: the one practised last") << keys({Qt::Key_Return}) << QStringLiteral("zvierata");
        QTest::addRow("keypad Enter") << keys({Qt::Key_Enter}) << QStringLiteral("zvierata");
        QTest::addRow("Down, Return: the next") << keys({Qt::Key_Down, Qt::Key_Return}) << QString();
        QTest::addRow("End, Return: the one never practised") << keys({Qt::Key_End, Qt::Key_Return})
                                                              << QStringLiteral("farby");
        QTest::addRow("double-click on a row")
            << std::function<void(QWidget*)>([](QWidget* dialog) {
                   auto* lists = child<QTreeWidget>(dialog, "lists");
                   const QRect row = lists->visualItemRect(lists->topLevelItem(2));
                   // As a person clicks twice: the first press selects the row.
                   QTest::mouseClick(lists->viewport(), Qt::LeftButton, {}, row.center());
                   QTest::mouseDClick(lists->viewport(), Qt::LeftButton, {}, row.center());
               })
            << QStringLiteral("farby");
        QTest::addRow("Alt+S, the Start button's key") << std::function<void(QWidget*)>([](QWidget*) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        }) << QStringLiteral("zvierata");
    }
    void startsTheListChosen()
    {
        QFETCH(std::function<void(QWidget*)>, choose);
        QFETCH(QString, folder);
        kvizor::ChooserChoice choice;
        whileShown([&] { choice = kvizor::chooseList(user_, sample_); }, {choose});
        QCOMPARE(int(choice.kind), int(kvizor::ChooserChoice::Kind::quizFolder));
        QCOMPARE(choice.path, folder.isEmpty() ? user_ : user_ + QLatin1Char('/') + folder);
    }

    void closingStartsNothing_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::addRow("Escape") << false;
        QTest::addRow("the Close button") << true;
    }
    void closingStartsNothing()
    {
        QFETCH(bool, byButton);
        kvizor::ChooserChoice choice{kvizor::ChooserChoice::Kind::quizFolder, QStringLiteral("x")};
        whileShown([&] { choice = kvizor::chooseList(user_, sample_); },
                   {[&](QWidget* dialog) {
                       if (!byButton) return QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                       for (QPushButton* button : dialog->findChildren<QPushButton*>())
                           if (button->text() == QStringLiteral("Close"))
                               QTest::mouseClick(button, Qt::LeftButton);
                   }});
        QCOMPARE(int(choice.kind), int(kvizor::ChooserChoice::Kind::none));
    }

    void aDroppedFileIsOpened()
    {
        kvizor::ChooserChoice choice;
        const QString dropped = home_.path() + QStringLiteral("/School/zvierata.csv");
        whileShown([&] { choice = kvizor::chooseList(user_, sample_); },
                   {[&](QWidget* dialog) {
                       QMimeData data;
                       data.setUrls({QUrl::fromLocalFile(dropped)});
                       QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                       QApplication::sendEvent(dialog, &enter);
                       QVERIFY(enter.isAccepted());
                       QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                       QApplication::sendEvent(dialog, &drop);
                   }});
        QCOMPARE(int(choice.kind), int(kvizor::ChooserChoice::Kind::openList));
        QCOMPARE(choice.path, dropped);
    }

    void aDragOfNoFileIsRefused()
    {
        whileShown([&] { kvizor::chooseList(user_, sample_); },
                   {[&](QWidget* dialog) {
                       for (const QList<QUrl>& urls : {QList<QUrl>{QUrl(QStringLiteral("https://example.org/w.csv"))},
                                                       QList<QUrl>{QUrl::fromLocalFile(user_)},
                                                       QList<QUrl>{QUrl::fromLocalFile(sample_), QUrl::fromLocalFile(ownList_)}}) {
                           QMimeData data;
                           data.setUrls(urls);
                           QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                           enter.setAccepted(false);
                           QApplication::sendEvent(dialog, &enter);
                           QVERIFY2(!enter.isAccepted(), qPrintable(urls.front().toString()));
                       }
                       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                   }});
    }

    void showAndEditHandTheDesktopTheFolderAndTheOwnFile()
    {
        DesktopStandIn desktop;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
        whileShown([&] { kvizor::chooseList(user_, sample_); },
                   {[&](QWidget* dialog) {
                       QTest::mouseClick(child<QPushButton>(dialog, "showInFolder"), Qt::LeftButton);
                       QTest::mouseClick(child<QPushButton>(dialog, "editList"), Qt::LeftButton);
                       // farby has no file of the person's: nothing to edit.
                       QTest::keyClick(child<QTreeWidget>(dialog, "lists"), Qt::Key_End);
                       QVERIFY(!child<QPushButton>(dialog, "editList")->isEnabled());
                       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                   }});
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(desktop.opened, (QList<QUrl>{QUrl::fromLocalFile(user_ + QStringLiteral("/zvierata")), QUrl::fromLocalFile(ownList_)}));
    }

    void removeSendsTheFolderToTheTrashAndKeepsTheOwnFile_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addRow("confirmed") << true;
        QTest::addRow("refused") << false;
    }
    void removeSendsTheFolderToTheTrashAndKeepsTheOwnFile()
    {
        QFETCH(bool, confirmed);
        QStringList rowsAfter;
        whileShown([&] { kvizor::chooseList(user_, sample_); },
                   {[&](QWidget* dialog) { QTest::mouseClick(child<QPushButton>(dialog, "removeList"), Qt::LeftButton); },
                    {[&](QWidget* question) {
                        QVERIFY(qobject_cast<QMessageBox*>(question));
                        QVERIFY(shownOrEmpty(question).contains(QDir::toNativeSeparators(ownList_)));
                        auto* box = qobject_cast<QMessageBox*>(question);
                        // Keep it is the default, for a Return pressed unread.
                        QCOMPARE(box->defaultButton()->text(), QStringLiteral("&Keep it"));
                        for (QAbstractButton* button : box->buttons())
                            if (box->buttonRole(button) == (confirmed ? QMessageBox::AcceptRole : QMessageBox::RejectRole))
                                button->click();
                    }, "QMessageBox"},
                    [&](QWidget* dialog) {
                        auto* lists = child<QTreeWidget>(dialog, "lists");
                        for (int i = 0; i < lists->topLevelItemCount(); ++i) rowsAfter << lists->topLevelItem(i)->text(0);
                        QTest::keyClick(dialog, Qt::Key_Escape);
                    }});
        QCOMPARE(QFileInfo::exists(user_ + QStringLiteral("/zvierata")), !confirmed);
        QCOMPARE(QFileInfo::exists(home_.path() + QStringLiteral("/data/Trash/files/zvierata/slovnik.txt")), confirmed);
        QVERIFY(QFileInfo::exists(ownList_));
        QCOMPARE(rowsAfter.contains(QStringLiteral("zvierata")), !confirmed);
        QCOMPARE(rowsAfter.size(), confirmed ? 2 : 3);
    }

    void printsTheListOrATestOfIt_data()
    {
        QTest::addColumn<bool>("test");
        QTest::addColumn<QStringList>("seen");
        QTest::addRow("the list") << false << QStringList{QStringLiteral("zvierata"), QStringLiteral("English"), QStringLiteral("mačka")};
        QTest::addRow("a test") << true
                                << QStringList{QStringLiteral("Test: zvierata"), QStringLiteral("Name:"),
                                               QStringLiteral("Answer key: zvierata"), QStringLiteral("mačka")};
    }
    void printsTheListOrATestOfIt()
    {
        QFETCH(bool, test);
        QFETCH(QStringList, seen);
        const QString pdf = home_.path() + QStringLiteral("/printed.pdf");
        QString pageSize;
        whileShown([&] { kvizor::chooseList(user_, sample_); },
                   {[&](QWidget* dialog) { QTest::mouseClick(child<QPushButton>(dialog, "printList"), Qt::LeftButton); },
                    {[&](QWidget* choice) {
                        for (QRadioButton* sheet : choice->findChildren<QRadioButton*>())
                            if (sheet->text().contains(QStringLiteral("&test")) == test) sheet->click();
                        QTest::keyClick(choice, Qt::Key_Return);
                    }, "printChoice"},
                    {[&](QWidget* printing) {
                        // The person's choice in Qt's print dialog: a PDF file.
                        auto* dialog = qobject_cast<QPrintDialog*>(printing);
                        QVERIFY2(dialog, printing->metaObject()->className());
                        pageSize = dialog->printer()->pageLayout().pageSize().name();
                        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                        dialog->printer()->setOutputFileName(pdf);
                        dialog->done(QDialog::Accepted);
                    }, "QPrintDialog"},
                    [&](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }});
        QCOMPARE(pageSize, QStringLiteral("A4"));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY2(text.waitForFinished(30000), "pdftotext did not end");
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& words : seen) QVERIFY2(printed.contains(words), qPrintable(words + " not in: " + printed));
        QCOMPARE(printed.contains(QStringLiteral("Answer key")), test);
    }

    void theKvizorFolderItselfIsNeverRemoved()
    {
        whileShown([&] { kvizor::chooseList(user_, sample_); },
                   {[&](QWidget* dialog) {
                       auto* lists = child<QTreeWidget>(dialog, "lists");
                       QTest::keyClick(lists, Qt::Key_Down);
                       QCOMPARE(lists->currentItem()->text(0), QStringLiteral("Sample words"));
                       QVERIFY(!child<QPushButton>(dialog, "removeList")->isEnabled());
                       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                   }});
    }

    void everyControlIsNamedAndHasItsKey_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("columns");
        QTest::addRow("English") << QStringLiteral("C.UTF-8")
                                 << QStringList{QStringLiteral("&Open a list…"), QStringLiteral("Show in &folder"),
                                                QStringLiteral("&Edit the list"), QStringLiteral("&Remove"),
                                                QStringLiteral("&Print…"), QStringLiteral("&Start"), QStringLiteral("Close")}
                                 << QStringList{QStringLiteral("List"), QStringLiteral("Pairs"), QStringLiteral("Last practised")};
        QTest::addRow("Slovak") << QStringLiteral("sk_SK.UTF-8")
                                << QStringList{QStringLiteral("&Otvoriť zoznam…"), QStringLiteral("Ukázať v &priečinku"),
                                               QStringLiteral("&Upraviť zoznam"), QStringLiteral("O&dstrániť"),
                                               QStringLiteral("&Tlačiť…"), QStringLiteral("&Začať"), QStringLiteral("Zavrieť")}
                                << QStringList{QStringLiteral("Zoznam"), QStringLiteral("Dvojice"), QStringLiteral("Naposledy precvičované")};
    }
    void everyControlIsNamedAndHasItsKey()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, columns);
        qputenv("LANG", lang.toUtf8());
        kvizor::installTranslations(*QCoreApplication::instance());
        whileShown([&] { kvizor::chooseList(user_, sample_); },
                   {[&](QWidget* dialog) {
                       QStringList shown;
                       QSet<QChar> keys;
                       for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                           shown << button->text();
                           QVERIFY2(!button->accessibleName().isEmpty() || !button->text().isEmpty(), "a nameless button");
                           const qsizetype mark = button->text().indexOf(QLatin1Char('&'));
                           if (mark < 0) continue;
                           const QChar key = button->text().at(mark + 1).toLower();
                           QVERIFY2(!keys.contains(key), qPrintable(QStringLiteral("two buttons on Alt+%1").arg(key)));
                           keys.insert(key);
                       }
                       for (const QString& caption : captions) QVERIFY2(shown.contains(caption), qPrintable(caption + " in " + shown.join(", ")));
                       auto* lists = child<QTreeWidget>(dialog, "lists");
                       QVERIFY(!lists->accessibleName().isEmpty());
                       QCOMPARE(QApplication::focusWidget(), lists);
                       for (int column = 0; column < columns.size(); ++column)
                           QCOMPARE(lists->headerItem()->text(column), columns[column]);
                       kvizor::testing::expectEveryTextWhole(qobject_cast<QDialog*>(dialog));
                       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                   }});
    }

private:
    static QString shownOrEmpty(QWidget* box)
    {
        auto* message = qobject_cast<QMessageBox*>(box);
        return message ? message->text() : QString();
    }
};

}  // namespace

Q_DECLARE_METATYPE(std::function<void(QWidget*)>)

QTEST_MAIN(ChooserDialogTest)
#include "chooser_dialog_test.moc"
