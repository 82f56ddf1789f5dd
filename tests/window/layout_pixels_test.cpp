// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The layout as it is painted: pixels of the window's client area taken with grab().

#include "ui/caption_label.h"
#include "ui/command_button.h"
#include "tests/window/window_fixture.h"
#include "ui/window_layout.h"

#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace kvizor;
using namespace Qt::Literals::StringLiterals;
using kvizor::testing::oneCat;
using kvizor::testing::WindowFixture;

namespace {

QString describe(QPoint at, QRgb actual, QRgb expected)
{
    return u"at (%1, %2): #%3, expected #%4"_s.arg(at.x())
        .arg(at.y())
        .arg(actual & 0xFFFFFF, 6, 16, QChar(u'0'))
        .arg(expected & 0xFFFFFF, 6, 16, QChar(u'0'));
}

// The client area below the menu bar, in form coordinates.
QImage clientArea(TKvizor& window)
{
    auto* area = window.findChild<QScrollArea*>(u"clientArea"_s);
    return area->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor role(const TKvizor& window, QPalette::ColorRole colourRole) { return window.palette().color(colourRole); }

// The background picture where the form shows it: the form's (0, 0) is the
// picture's (64, 128).
QRgb picture(QPoint at)
{
    static const QImage image = QImage(u":/assets/background.png"_s).convertToFormat(QImage::Format_RGB32);
    return image.pixel(at + QPoint(64, 128));
}

}  // namespace

#define CHECK_PIXEL(image, point, expected)                                                                  \
    do {                                                                                                     \
        const QPoint at_ = (point);                                                                          \
        const QRgb actual_ = (image).pixel(at_) | 0xFF000000u;                                               \
        const QRgb expected_ = QColor(expected).rgb();                                                       \
        QVERIFY2(actual_ == expected_, qPrintable(describe(at_, actual_, expected_)));                        \
    } while (false)

class LayoutPixelsTest : public QObject {
    Q_OBJECT

private slots:
    void bevelEdges_data();
    void bevelEdges();
    void panelOutlines_data();
    void panelOutlines();
    void backgroundInTheMargins();
    void buttonFaceBeyondTheForm();
    void scrollBarsWhenSmaller();
    void longWordRunsUnderTheScorePanel();
    void labelsInPlaceAndColour_data();
    void labelsInPlaceAndColour();
};

void LayoutPixelsTest::bevelEdges_data()
{
    QTest::addColumn<QRect>("bevel");
    QTest::addRow("question area") << QRect(QPoint(16, 24), QPoint(256, 176));
    QTest::addRow("score area") << QRect(QPoint(272, 24), QPoint(424, 176));
}

void LayoutPixelsTest::bevelEdges()
{
    QFETCH(QRect, bevel);
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    const QImage image = clientArea(w);
    const QColor shadow = role(w, QPalette::Dark);
    const QColor highlight = role(w, QPalette::Light);
    QVERIFY(shadow != highlight);
    // Shadow on top and left, highlight on right and bottom, which own the corners
    // top-right and bottom-left.
    for (int x = bevel.left(); x < bevel.right(); ++x) CHECK_PIXEL(image, QPoint(x, bevel.top()), shadow);
    for (int y = bevel.top(); y < bevel.bottom(); ++y) CHECK_PIXEL(image, QPoint(bevel.left(), y), shadow);
    for (int y = bevel.top(); y <= bevel.bottom(); ++y) CHECK_PIXEL(image, QPoint(bevel.right(), y), highlight);
    for (int x = bevel.left(); x <= bevel.right(); ++x) CHECK_PIXEL(image, QPoint(x, bevel.bottom()), highlight);
    // Nothing more: outside and just inside the line the picture shows.
    for (const QPoint at : {bevel.topLeft() - QPoint(1, 1), bevel.topLeft() + QPoint(1, 1),
                            bevel.bottomRight() + QPoint(1, 1), bevel.bottomRight() - QPoint(1, 1)}) {
        CHECK_PIXEL(image, at, picture(at));
    }
}

void LayoutPixelsTest::panelOutlines_data()
{
    QTest::addColumn<QRect>("panel");
    QTest::addRow("question area") << QRect(QPoint(24, 32), QPoint(248, 168));
    QTest::addRow("score area") << QRect(QPoint(280, 32), QPoint(416, 168));
}

void LayoutPixelsTest::panelOutlines()
{
    QFETCH(QRect, panel);
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    const QImage image = clientArea(w);
    for (int x = panel.left(); x <= panel.right(); ++x) {
        CHECK_PIXEL(image, QPoint(x, panel.top()), Qt::black);
        CHECK_PIXEL(image, QPoint(x, panel.bottom()), Qt::black);
    }
    for (int y = panel.top(); y <= panel.bottom(); ++y) {
        CHECK_PIXEL(image, QPoint(panel.left(), y), Qt::black);
        CHECK_PIXEL(image, QPoint(panel.right(), y), Qt::black);
    }
    // Filled with the button face, corner to corner inside the outline.
    const QColor face = role(w, QPalette::Button);
    CHECK_PIXEL(image, panel.topLeft() + QPoint(1, 1), face);
    CHECK_PIXEL(image, panel.bottomRight() - QPoint(1, 1), face);
    CHECK_PIXEL(image, panel.topLeft() - QPoint(1, 1), picture(panel.topLeft() - QPoint(1, 1)));
}

void LayoutPixelsTest::backgroundInTheMargins()
{
    WindowFixture fixture(oneCat);
    fixture.open();
    const QImage image = clientArea(fixture.window());
    // The form's corners, the margins between each bevel and its panel, the gap
    // between the areas and the strip below them.
    const QPoint points[] = {{0, 0}, {440, 0}, {0, 208}, {440, 208}, {20, 100}, {252, 100}, {100, 28},
                             {100, 172}, {276, 100}, {420, 100}, {264, 100}, {200, 190}, {430, 12}};
    for (const QPoint at : points) CHECK_PIXEL(image, at, picture(at));
    // The picture is not one colour: from blue at the left towards red.
    const auto blueness = [](QRgb colour) { return qBlue(colour) - qRed(colour); };
    QVERIFY(blueness(picture({0, 100})) > 0);
    QVERIFY(blueness(picture({0, 100})) > blueness(picture({440, 100})));
}

void LayoutPixelsTest::buttonFaceBeyondTheForm()
{
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    // The client area at the window's size is larger than the form; larger still
    // when the window is enlarged, and nothing moves.
    for (const QSize size : {toQt(windowOuterSize), QSize(700, 500)}) {
        w.resize(size);
        const QImage image = clientArea(w);
        QVERIFY(image.width() > 441 && image.height() > 209);
        const QColor face = role(w, QPalette::Window);
        for (const QPoint at : {QPoint(441, 0), QPoint(image.width() - 1, 100), QPoint(0, 209),
                                QPoint(200, image.height() - 1), QPoint(image.width() - 1, image.height() - 1)}) {
            CHECK_PIXEL(image, at, face);
        }
        CHECK_PIXEL(image, QPoint(440, 208), picture({440, 208}));
        QCOMPARE(w.drawButton->geometry(), QRect(32, 48, 81, 25));
    }
}

void LayoutPixelsTest::scrollBarsWhenSmaller()
{
    WindowFixture fixture(oneCat);
    fixture.open();
    TKvizor& w = fixture.window();
    auto* area = w.findChild<QScrollArea*>(u"clientArea"_s);
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    w.resize(300, 264);
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    w.resize(449, 150);
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    // The rest of the layout is reached by scrolling.
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    QVERIFY(area->widget()->mapTo(area->viewport(), QPoint(440, 0)).x() < area->viewport()->width());
}

void LayoutPixelsTest::longWordRunsUnderTheScorePanel()
{
    WindowFixture fixture("1 WWWWWWWWWWWWWWWWWWWWWWWWW slovo\n");
    fixture.open();
    TKvizor& w = fixture.window();
    fixture.click(w.drawButton);
    QVERIFY(w.question->geometry().right() >= 440);
    const QImage image = clientArea(w);
    const QColor face = role(w, QPalette::Button);
    // Over the question panel's outline, the margin and its bevel: the label, below
    // its letters.
    CHECK_PIXEL(image, QPoint(248, 70), face);
    CHECK_PIXEL(image, QPoint(256, 70), face);
    // Rows 53 to 55 cross the letters and no score label.
    for (int y = 53; y <= 55; ++y) {
        // The score bevel's line is drawn over the label, the panel covers it.
        CHECK_PIXEL(image, QPoint(272, y), role(w, QPalette::Dark));
        CHECK_PIXEL(image, QPoint(280, y), Qt::black);
        for (int x = 281; x < 416; ++x) CHECK_PIXEL(image, QPoint(x, y), face);
        CHECK_PIXEL(image, QPoint(416, y), Qt::black);
        CHECK_PIXEL(image, QPoint(424, y), role(w, QPalette::Light));
    }
    // Between the score bevel and its panel, and right of the bevel, the label
    // shows, its letters included.
    CHECK_PIXEL(image, QPoint(276, 70), face);
    CHECK_PIXEL(image, QPoint(430, 70), face);
    bool letters = false;
    for (int x = 425; x < 441; ++x) {
        for (int y = 53; y <= 55; ++y) letters = letters || QColor(image.pixel(x, y)) != face;
    }
    QVERIFY(letters);
}

void LayoutPixelsTest::labelsInPlaceAndColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QColor>("colour");  // invalid: the palette's Mid
    QTest::addRow("feedback, right") << u"Label1"_s << QPoint(120, 128) << QColor(kvizor::testing::lime);
    QTest::addRow("question") << u"Label7"_s << QPoint(120, 48) << QColor(Qt::black);
    QTest::addRow("prompt") << u"Label9"_s << QPoint(40, 88) << QColor();
    QTest::addRow("direction") << u"Label8"_s << QPoint(296, 40) << QColor(Qt::black);
    QTest::addRow("question number") << u"Label2"_s << QPoint(296, 56) << QColor(Qt::black);
    QTest::addRow("right answers") << u"Label3"_s << QPoint(296, 80) << QColor(Qt::blue);
    QTest::addRow("wrong answers") << u"Label4"_s << QPoint(296, 96) << QColor(Qt::blue);
    QTest::addRow("error rate") << u"Label6"_s << QPoint(296, 120) << QColor(Qt::black);
    QTest::addRow("success rate") << u"Label5"_s << QPoint(296, 136) << QColor(Qt::black);
}

// After a right answer every label shows a text: the label, as it paints itself,
// stands at its place in the window, and the ink farthest from the button face is
// the label's colour.
void LayoutPixelsTest::labelsInPlaceAndColour()
{
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    QFETCH(QColor, colour);
    WindowFixture fixture(oneCat);
    fixture.open();
    auto& w = fixture.window();
    fixture.click(w.findChild<QWidget*>(u"Button1"_s));
    fixture.answer(u"mačka"_s);
    if (!colour.isValid()) colour = role(w, QPalette::Mid);
    auto* label = w.findChild<QWidget*>(name);
    QVERIFY(label);
    const QImage own = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage image = clientArea(w);
    QCOMPARE(image.copy(QRect(topLeft, own.size())), own);
    // And not one pixel further in any direction: the label's own picture differs
    // from the window there.
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        QVERIFY(image.copy(QRect(topLeft + step, own.size())) != own);

    const QColor face = role(w, QPalette::Button);
    const auto distance = [&](QRgb pixel) {
        return std::abs(qRed(pixel) - face.red()) + std::abs(qGreen(pixel) - face.green()) +
               std::abs(qBlue(pixel) - face.blue());
    };
    QRgb ink = face.rgb();
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            if (distance(own.pixel(x, y)) > distance(ink)) ink = own.pixel(x, y);
    CHECK_PIXEL(QImage(own), QPoint(0, 0), face);
    QVERIFY2(std::abs(qRed(ink) - colour.red()) + std::abs(qGreen(ink) - colour.green()) +
                     std::abs(qBlue(ink) - colour.blue()) <= 24,
             qPrintable(describe(QPoint(), ink, colour.rgb())));
}

QTEST_MAIN(LayoutPixelsTest)
#include "layout_pixels_test.moc"
