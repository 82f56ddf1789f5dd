// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The form's outlines at the screen's scale factor (the test runs once per factor):
// the panels' black outlines, the bevels' two-coloured frames and the answer box's
// border, found in the window's device pixels as the screen shows them. At 1 and 2
// every layout pixel is whole; at 1.25, 1.5 and 1.75 the menu bar and the controls
// fall on fractions of a device pixel, and each line must still be there, whole and
// the same width all round.

#include "ui/answer_box.h"
#include "ui/command_button.h"
#include "ui/frames.h"
#include "ui/menu_bar_height.h"
#include "tests/window/window_fixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QSet>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <functional>

using namespace kvizor;
using namespace Qt::Literals::StringLiterals;
using kvizor::testing::oneCat;
using kvizor::testing::WindowFixture;

namespace {

// What the screen shows of the window, one pixel per device pixel; kept beside the
// test program as scaled-outlines-SCALE.png for a person to look at.
QImage screenImage(TKvizor& window)
{
    QScreen* screen = window.windowHandle()->screen();
    const QImage image = screen->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    image.save(QCoreApplication::applicationDirPath() + u"/scaled-outlines-%1.png"_s.arg(window.devicePixelRatioF()));
    return image;
}

// Where a widget lies on the screen, in device pixels: its first and last pixel in
// each direction, each to within the rounding of the scale.
struct DeviceRect {
    int left, top, right, bottom;
};

DeviceRect deviceRect(const QWidget* widget, const QWidget* window)
{
    const qreal scale = window->devicePixelRatioF();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    return {qRound(at.x() * scale), qRound(at.y() * scale), qRound((at.x() + widget->width()) * scale) - 1,
            qRound((at.y() + widget->height()) * scale) - 1};
}

enum class Side { top, bottom, left, right };

const char* sideName(Side side)
{
    switch (side) {
    case Side::top: return "top";
    case Side::bottom: return "bottom";
    case Side::left: return "left";
    case Side::right: return "right";
    }
    return "";
}

using PixelTest = std::function<bool(QRgb)>;

// How wide the line along one side of `rect` is where it crosses the side: for every
// place along the side (the corners left out), the number of line pixels within a
// few pixels of the side. A whole line has the same width all along, above zero.
QSet<int> lineWidths(const QImage& image, const DeviceRect& rect, Side side, const PixelTest& isLine)
{
    constexpr int band = 3;
    constexpr int corner = 5;
    QSet<int> widths;
    const bool row = side == Side::top || side == Side::bottom;
    const int edge = side == Side::top ? rect.top : side == Side::bottom ? rect.bottom
                   : side == Side::left ? rect.left : rect.right;
    const int from = (row ? rect.left : rect.top) + corner;
    const int to = (row ? rect.right : rect.bottom) - corner;
    for (int along = from; along <= to; ++along) {
        int width = 0;
        for (int across = edge - band; across <= edge + band; ++across) {
            const QPoint at = row ? QPoint(along, across) : QPoint(across, along);
            if (image.rect().contains(at) && isLine(image.pixel(at) | 0xFF000000u)) ++width;
        }
        widths.insert(width);
    }
    return widths;
}

QString describe(const QSet<int>& widths)
{
    QList<int> sorted(widths.cbegin(), widths.cend());
    std::sort(sorted.begin(), sorted.end());
    QStringList texts;
    for (const int width : sorted) texts << QString::number(width);
    return texts.join(u", "_s);
}

// Checks that each side has one width above zero; returns the widths side by side.
#define CHECK_WHOLE_LINE(image, rect, side, isLine)                                                       \
    do {                                                                                                  \
        const QSet<int> widths_ = lineWidths(image, rect, side, isLine);                                  \
        QVERIFY2(widths_.size() == 1 && !widths_.contains(0),                                             \
                 qPrintable(u"%1 side: the line is %2 pixels wide along it"_s.arg(QLatin1String(sideName(side)), \
                                                                                  describe(widths_))));   \
    } while (false)

PixelTest is(const QColor& colour)
{
    return [rgb = colour.rgb()](QRgb pixel) { return pixel == rgb; };
}

}  // namespace

class ScaledOutlinesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void panelOutlines_data();
    void panelOutlines();
    void bevels_data();
    void bevels();
    void answerBoxBorder();
    void menuBarHeight_data();
    void menuBarHeight();
};

void ScaledOutlinesTest::initTestCase()
{
    qInfo("scale factor %s", qPrintable(QString::number(qApp->devicePixelRatio())));
}

void ScaledOutlinesTest::panelOutlines_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addRow("question area") << u"Shape1"_s;
    QTest::addRow("score area") << u"Shape2"_s;
}

void ScaledOutlinesTest::panelOutlines()
{
    QFETCH(QString, panel);
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    const QImage image = screenImage(w);
    const DeviceRect rect = deviceRect(w.findChild<QWidget*>(panel), &w);
    QSet<int> allWidths;
    for (const Side side : {Side::top, Side::bottom, Side::left, Side::right}) {
        CHECK_WHOLE_LINE(image, rect, side, is(Qt::black));
        allWidths += lineWidths(image, rect, side, is(Qt::black));
    }
    QVERIFY2(allWidths.size() == 1, qPrintable(u"the sides are %1 pixels wide"_s.arg(describe(allWidths))));
}

void ScaledOutlinesTest::bevels_data()
{
    QTest::addColumn<QString>("bevel");
    QTest::addRow("question area") << u"Bevel2"_s;
    QTest::addRow("score area") << u"Bevel1"_s;
}

void ScaledOutlinesTest::bevels()
{
    QFETCH(QString, bevel);
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    const QImage image = screenImage(w);
    const DeviceRect rect = deviceRect(w.findChild<QWidget*>(bevel), &w);
    const QColor shadow = w.palette().color(QPalette::Dark);
    const QColor highlight = w.palette().color(QPalette::Light);
    CHECK_WHOLE_LINE(image, rect, Side::top, is(shadow));
    CHECK_WHOLE_LINE(image, rect, Side::left, is(shadow));
    CHECK_WHOLE_LINE(image, rect, Side::bottom, is(highlight));
    CHECK_WHOLE_LINE(image, rect, Side::right, is(highlight));
    const QSet<int> widths = lineWidths(image, rect, Side::top, is(shadow)) + lineWidths(image, rect, Side::left, is(shadow)) +
                             lineWidths(image, rect, Side::bottom, is(highlight)) +
                             lineWidths(image, rect, Side::right, is(highlight));
    QVERIFY2(widths.size() == 1, qPrintable(u"the sides are %1 pixels wide"_s.arg(describe(widths))));
}

void ScaledOutlinesTest::answerBoxBorder()
{
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    const QImage image = screenImage(w);
    const DeviceRect rect = deviceRect(w.answerBox, &w);
    // The border is the style's; whatever it is, it is neither the panel round the
    // box nor the box's inside.
    const QRgb face = w.questionPanel->palette().color(QPalette::Button).rgb();
    const QRgb inside = w.answerBox->palette().color(QPalette::Base).rgb();
    QVERIFY(face != inside);
    const PixelTest border = [face, inside](QRgb pixel) { return pixel != face && pixel != inside; };
    for (const Side side : {Side::top, Side::bottom, Side::left, Side::right}) CHECK_WHOLE_LINE(image, rect, side, border);
}

void ScaledOutlinesTest::menuBarHeight_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("height");
    QTest::addRow("1") << 1.0 << 19;
    QTest::addRow("2") << 2.0 << 19;
    QTest::addRow("3") << 3.0 << 19;
    QTest::addRow("1.25") << 1.25 << 20;
    QTest::addRow("1.5") << 1.5 << 20;
    QTest::addRow("1.75") << 1.75 << 20;
    QTest::addRow("1.1") << 1.1 << 20;
    QTest::addRow("1.125") << 1.125 << 24;
    QTest::addRow("none near, 1.3333") << 1.3333 << 19;
}

void ScaledOutlinesTest::menuBarHeight()
{
    QFETCH(double, scale);
    QFETCH(int, height);
    QCOMPARE(heightOnWholeDevicePixels(19, scale), height);
}

QTEST_MAIN(ScaledOutlinesTest)
#include "scaled_outlines_test.moc"
