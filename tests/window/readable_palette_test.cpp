// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When the window keeps a light palette and when it leaves the desktop's alone, and
// that the light one is exactly Qt's default.

#include "ui/readable_palette.h"

#include <QApplication>
#include <QMetaEnum>
#include <QTest>

using namespace kvizor;
using namespace Qt::Literals::StringLiterals;

// Checks the contrast and readability functions against tables, compares the light palette with
// the application's, and then watches keepFixedTextsReadable act on the application's palette.
// That palette is shared by the whole program, and the last two tests replace it. Qt Test runs the
// slots in the order of declaration, so lightPaletteIsTheDefault, which takes its expected colours
// from there, has to stay ahead of them.
class ReadablePaletteTest : public QObject {
    Q_OBJECT

private slots:
    void contrast_data();
    void contrast();
    void readableOn_data();
    void readableOn();
    void lightPaletteIsTheDefault();
    void lightOnlyWhereTheTextsWouldNotRead();
    void aDesktopTurningDarkLater();
};

// The ratios follow the WCAG formula, (lighter + 0.05) / (darker + 0.05) over relative luminances.
// White on black gives 1.05 / 0.05 = 21, the largest possible; blue has luminance 0.0722, so white
// on it gives 1.05 / 0.1222 = 8.59.
void ReadablePaletteTest::contrast_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    QTest::addRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::addRow("white on black, either way") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::addRow("one colour") << QColor(50, 50, 50) << QColor(50, 50, 50) << 1.0;
    QTest::addRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    QTest::addRow("black on the default face") << QColor(Qt::black) << QColor(239, 239, 239) << 18.26;
    QTest::addRow("black on a dark face") << QColor(Qt::black) << QColor(50, 50, 50) << 1.64;
}

void ReadablePaletteTest::contrast()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    // The table holds two decimals, hence the tolerance; the message carries the computed ratio,
    // which a bare comparison would not show.
    QVERIFY2(qAbs(contrastRatio(first, second) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(first, second))));
}

void ReadablePaletteTest::readableOn_data()
{
    QTest::addColumn<QColor>("face");
    QTest::addColumn<bool>("readable");
    QTest::addRow("the default light grey") << QColor(239, 239, 239) << true;
    QTest::addRow("white") << QColor(Qt::white) << true;
    QTest::addRow("a light yellow") << QColor(255, 250, 205) << true;
    QTest::addRow("a dark grey") << QColor(50, 50, 50) << false;
    QTest::addRow("black") << QColor(Qt::black) << false;
    // Black would read on it, blue not.
    QTest::addRow("a middle grey") << QColor(150, 150, 150) << false;
    // Either side of 4.5:1 for blue: 4.52 and 4.48.
    QTest::addRow("the darkest grey blue reads on") << QColor(188, 188, 188) << true;
    QTest::addRow("one step darker") << QColor(187, 187, 187) << false;
}

void ReadablePaletteTest::readableOn()
{
    QFETCH(QColor, face);
    QFETCH(bool, readable);
    // QPalette's two-colour constructor takes the button and the window colour, so both faces are
    // the tested one.
    QCOMPARE(fixedTextsReadableOn(QPalette(face, face)), readable);
}

void ReadablePaletteTest::lightPaletteIsTheDefault()
{
    // This run has no desktop scheme: the application's palette is Qt's default.
    const QPalette expected = QApplication::palette();
    const QPalette light = lightPalette();
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    // Each group is compared separately, so a colour that differs only while a control is disabled
    // or the window inactive is caught too.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            QVERIFY2(light.color(group, colourRole) == expected.color(group, colourRole),
                     qPrintable(u"group %1, %2: %3, expected %4"_s.arg(group)
                                    .arg(QString::fromLatin1(roles.valueToKey(role)),
                                         light.color(group, colourRole).name(QColor::HexArgb),
                                         expected.color(group, colourRole).name(QColor::HexArgb))));
        }
    }
}

void ReadablePaletteTest::lightOnlyWhereTheTextsWouldNotRead()
{
    // Light yellow is readable by the table above but is not the default grey, so a palette
    // replaced without need would show.
    QApplication::setPalette(QPalette(QColor(255, 250, 205), QColor(255, 250, 205)));
    keepFixedTextsReadable();
    QCOMPARE(QApplication::palette().color(QPalette::Button), QColor(255, 250, 205));
    QApplication::setPalette(QPalette(QColor(50, 50, 50), QColor(50, 50, 50)));
    keepFixedTextsReadable();
    QCOMPARE(QApplication::palette().color(QPalette::Button), QColor(239, 239, 239));
}

void ReadablePaletteTest::aDesktopTurningDarkLater()
{
    QApplication::setPalette(QPalette(QColor(255, 250, 205), QColor(255, 250, 205)));
    keepFixedTextsReadable();
    QCOMPARE(QApplication::palette().color(QPalette::Button), QColor(255, 250, 205));
    // The desktop's new palette, as the platform hands it over.
    QApplication::setPalette(QPalette(QColor(50, 50, 50), QColor(50, 50, 50)));
    // keepFixedTextsReadable is not called again after the change: the earlier call has to go on
    // correcting palettes that are set later.
    QCOMPARE(QApplication::palette().color(QPalette::Button), QColor(239, 239, 239));
}

QTEST_MAIN(ReadablePaletteTest)
#include "readable_palette_test.moc"
