// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long one key takes in the window's answer box when the box already holds a
// long answer (as after a paste), from the key press to the box painted again. The
// real window is built over a small dictionary in a folder of its own, on Qt's
// offscreen platform unless QT_QPA_PLATFORM names another. Prints, for each kind of
// content, the median and the slowest of the keys in milliseconds. An argument runs
// only the kinds whose names contain it.

#include "ui/answer_box.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kilobyte = 1024;

QString repeated(const QString& unit, int length)
{
    QString text;
    text.reserve(length + unit.size());
    while (text.size() < length) text += unit;
    text.truncate(length);
    return text;
}

struct Content {
    const char* name;
    QString text;
};

std::vector<Content> contents()
{
    return {
        {"100 KB of letters without a blank", repeated(QStringLiteral("a"), 100 * kilobyte)},
        {"100 KB of Slovak letters without a blank", repeated(QStringLiteral("mačkaťšč"), 100 * kilobyte)},
        {"100 KB of digits and dots without a blank", repeated(QStringLiteral("12.345."), 100 * kilobyte)},
        {"100 KB of ordinary words", repeated(QStringLiteral("mačka pes dom strom "), 100 * kilobyte)},
        {"100 KB of words, one line each", repeated(QStringLiteral("mačka\n"), 100 * kilobyte)},
        {"100 KB of blanks", repeated(QStringLiteral(" "), 100 * kilobyte)},
        {"100 KB of 2000-letter words and blanks", repeated(QString(2000, u'x') + u' ', 100 * kilobyte)},
        {"100 KB of 100-letter words and blanks", repeated(QString(100, u'x') + u' ', 100 * kilobyte)},
        {"100 KB of 32-letter words and blanks", repeated(QString(32, u'x') + u' ', 100 * kilobyte)},
        {"100 KB of 33-letter words and blanks", repeated(QString(33, u'x') + u' ', 100 * kilobyte)},
        {"100 KB of 12-letter words and blanks", repeated(QString(12, u'x') + u' ', 100 * kilobyte)},
        {"100 KB of 16-letter words and blanks", repeated(QString(16, u'x') + u' ', 100 * kilobyte)},
        {"100 KB of 24-letter words and blanks", repeated(QString(24, u'x') + u' ', 100 * kilobyte)},
        {"10 KB of letters without a blank", repeated(QStringLiteral("a"), 10 * kilobyte)},
        {"1 KB of letters without a blank", repeated(QStringLiteral("a"), 1000)},
        {"a short answer", QStringLiteral("mačk")},
    };
}

// One key typed at the end of the text, until the box has painted it.
double millisecondsForKey(kvizor::AnswerBox& box, QChar character)
{
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(&box, &press);
    QApplication::sendEvent(&box, &release);
    box.viewport()->repaint();
    QApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    QFile dictionary(folder.filePath(QStringLiteral("slovnik.txt")));
    if (!folder.isValid() || !dictionary.open(QIODevice::WriteOnly) || dictionary.write("1 cat ma\xE8ka\n") < 0) {
        std::fprintf(stderr, "typing benchmark: cannot write a dictionary in %s\n", qPrintable(folder.path()));
        return 1;
    }
    dictionary.close();
    QDir::setCurrent(folder.path());

    TKvizor window(QStringLiteral("kvizor"));
    window.open();
    QApplication::processEvents();
    kvizor::AnswerBox& box = *window.answerBox;
    box.setFocus();

    constexpr int keys = 30;
    std::printf("%-44s %12s %12s\n", "answer box holds", "median ms", "slowest ms");
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    for (const Content& content : contents()) {
        if (!QString::fromUtf8(content.name).contains(only)) continue;
        box.setTypedText(content.text);
        box.moveCursor(QTextCursor::End);
        QApplication::processEvents();
        millisecondsForKey(box, u'x');  // the first layout after the paste
        std::vector<double> times;
        for (int key = 0; key < keys; ++key) times.push_back(millisecondsForKey(box, key % 2 ? u'a' : u'č'));
        std::sort(times.begin(), times.end());
        std::printf("%-44s %12.2f %12.2f\n", content.name, times[keys / 2], times.back());
    }
    return 0;
}
