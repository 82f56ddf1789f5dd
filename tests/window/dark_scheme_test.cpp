// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a desktop whose colour scheme is dark (run with a dark GTK theme on
// an X server): every text must read as it does on the default light scheme, judged
// by the pixels that show, black and blue at 4.5:1 at least against what lies
// behind them.

#include "ui/answer_box.h"
#include "ui/command_button.h"
#include "ui/readable_palette.h"
#include "tests/window/window_fixture.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

using namespace kvizor;
using namespace Qt::Literals::StringLiterals;
using kvizor::testing::oneCat;
using kvizor::testing::WindowFixture;

namespace {

struct Contrast {
    QColor background;
    QColor text;
    double ratio = 1;
};

// The commonest colour of the region is what lies behind the text; the text is the
// pixel that stands out most from it.
Contrast textContrast(const QImage& image, const QRect& region)
{
    QHash<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
    }
    Contrast found;
    int commonest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > commonest) {
            commonest = it.value();
            found.background = QColor(it.key());
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrastRatio(QColor(it.key()), found.background);
        if (ratio > found.ratio) {
            found.ratio = ratio;
            found.text = QColor(it.key());
        }
    }
    return found;
}

QRect inWindow(const QWidget* widget, const QWidget* window, const QRect& rect)
{
    return QRect(widget->mapTo(window, rect.topLeft()), rect.size());
}

QPalette desktopPalette;

}  // namespace

class DarkSchemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textsRead_data();
    void textsRead();
};

void DarkSchemeTest::initTestCase()
{
    // Taken before any window is made: the desktop's own palette.
    desktopPalette = QApplication::palette();
    const QColor face = desktopPalette.color(QPalette::Button);
    QVERIFY2(face.lightness() < 128, qPrintable(u"the desktop's scheme is not dark: its button face is %1"_s.arg(face.name())));
}

void DarkSchemeTest::textsRead_data()
{
    QTest::addColumn<QString>("control");
    QTest::addRow("direction line") << u"Label8"_s;
    QTest::addRow("question number") << u"Label2"_s;
    QTest::addRow("correct answers, blue") << u"Label3"_s;
    QTest::addRow("wrong answers, blue") << u"Label4"_s;
    QTest::addRow("error rate") << u"Label6"_s;
    QTest::addRow("success rate") << u"Label5"_s;
    QTest::addRow("question word") << u"Label7"_s;
    QTest::addRow("typed answer") << u"Memo1"_s;
    QTest::addRow("button caption") << u"Button1"_s;
    QTest::addRow("menu bar") << u"MainMenu1"_s;
}

void DarkSchemeTest::textsRead()
{
    QFETCH(QString, control);
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    fixture.click(w.drawButton);
    fixture.click(w.answerBox);
    fixture.type(u"mačka"_s);
    // Whatever the desktop sends once the event loop runs has arrived by now.
    QTest::qWait(200);

    const QImage image = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto* widget = w.findChild<QWidget*>(control);
    QVERIFY(widget);
    QRect region = inWindow(widget, &w, widget->rect());
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) region = inWindow(box->viewport(), &w, box->viewport()->rect());
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) region = inWindow(bar, &w, bar->actionGeometry(bar->actions().first()));
    const Contrast seen = textContrast(image, region);
    QVERIFY2(seen.ratio >= 4.5, qPrintable(u"%1 on %2: %3:1"_s.arg(seen.text.name(), seen.background.name())
                                              .arg(seen.ratio, 0, 'f', 2)));
}

QTEST_MAIN(DarkSchemeTest)
#include "dark_scheme_test.moc"
