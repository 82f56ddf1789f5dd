// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Long work on a list shows a window after a while, whose Cancel ends the wait at
// once; short work shows none. On Qt's offscreen platform.

#include "tools/launcher/import_progress.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

QProgressDialog* shownProgress()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* progress = qobject_cast<QProgressDialog*>(window); progress && progress->isVisible()) return progress;
    return nullptr;
}

class ImportProgressTest : public QObject {
    Q_OBJECT

private slots:
    void shortWorkShowsNoWindow()
    {
        bool seen = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] { seen = seen || shownProgress(); });
        look.start(5);
        bool worked = false;
        const auto end = kvizor::runWithProgress([&] { worked = true; }, QStringLiteral("words.csv"), true, 500);
        QCOMPARE(end, kvizor::WorkEnd::done);
        QVERIFY(worked);
        QVERIFY(!seen);
    }

    // The work goes on until it is told to stop, which only the test does, after the
    // wait has ended: the window's Cancel must end the wait by itself.
    void cancelEndsTheWaitWhileTheWorkGoesOn()
    {
        auto release = std::make_shared<std::atomic<bool>>(false);
        QString caption;
        QString label;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            QProgressDialog* progress = shownProgress();
            if (!progress) return;
            label = progress->labelText();
            for (QPushButton* button : progress->findChildren<QPushButton*>()) {
                caption = button->text();
                QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        look.start(10);
        // A Cancel that does not end the wait fails the test, rather than hanging it.
        QTimer::singleShot(20000, [release] { release->store(true); });
        const auto end = kvizor::runWithProgress(
            [release] {
                while (!release->load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            },
            QStringLiteral("words.csv"), true, 50);
        look.stop();
        release->store(true);
        QCOMPARE(end, kvizor::WorkEnd::cancelled);
        QCOMPARE(caption, QStringLiteral("Cancel"));
        QVERIFY2(label.contains(QStringLiteral("words.csv")), qPrintable(label));
        QVERIFY(!shownProgress());
    }

    // Without a display for it, the work runs to its end with no window.
    void withoutWindowTheWorkRunsToItsEnd()
    {
        std::atomic<int> steps = 0;
        const auto end = kvizor::runWithProgress(
            [&] {
                for (int i = 0; i < 20; ++i) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    ++steps;
                }
            },
            QStringLiteral("words.csv"), false, 10);
        QCOMPARE(end, kvizor::WorkEnd::done);
        QCOMPARE(steps.load(), 20);
        QVERIFY(!shownProgress());
    }
};

}  // namespace

QTEST_MAIN(ImportProgressTest)
#include "import_progress_test.moc"
