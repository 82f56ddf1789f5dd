// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout's fonts: each asks for its own face where the desktop has it, else for
// the nearest alone where that is there, else for both and leaves the rest to
// fontconfig; and the face drawn is the one the layout was measured in.

#include "ui/window_layout.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

using namespace kvizor;
using namespace Qt::Literals::StringLiterals;

// Checks fontFor in two steps: which families it puts in the font, and which face Qt then picks
// for it. The first table relies on faces that must be installed, the second on layout faces that
// must be missing, so each test skips when the desktop does not suit it. A LayoutFont is built by
// hand from a face, its nearest substitute, a pixel size and an italic flag.
class LayoutFontsTest : public QObject {
    Q_OBJECT

private slots:
    void familiesAsked_data();
    void familiesAsked();
    void facesDrawn_data();
    void facesDrawn();
};

void LayoutFontsTest::familiesAsked_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("nearest");
    QTest::addColumn<QStringList>("asked");
    QTest::addRow("own face missing, nearest there")
        << u"No Such Face Anywhere"_s << u"Liberation Sans"_s << QStringList{u"Liberation Sans"_s};
    QTest::addRow("own face there") << u"DejaVu Sans"_s << u"Liberation Sans"_s
                                    << QStringList{u"DejaVu Sans"_s, u"Liberation Sans"_s};
    // The installed name is found whatever its case, but the font keeps the spelling it was given.
    QTest::addRow("own face there, another case") << u"dejavu sans"_s << u"Liberation Sans"_s
                                                  << QStringList{u"dejavu sans"_s, u"Liberation Sans"_s};
    // Gives the same pair as when the own face is there; the nearest stands alone just when it is
    // the one found.
    QTest::addRow("neither there") << u"No Such Face Anywhere"_s << u"Nor This One"_s
                                   << QStringList{u"No Such Face Anywhere"_s, u"Nor This One"_s};
}

void LayoutFontsTest::familiesAsked()
{
    QFETCH(QString, family);
    QFETCH(QString, nearest);
    QFETCH(QStringList, asked);
    // Without both faces, rows that expect one to be there would fail for reasons outside fontFor.
    for (const QString& face : {u"DejaVu Sans"_s, u"Liberation Sans"_s}) {
        if (!QFontDatabase::families().contains(face)) QSKIP(qPrintable(face + u" is not installed"_s));
    }
    // Named variables keep the characters alive while LayoutFont points at them.
    const QByteArray familyBytes = family.toLatin1();
    const QByteArray nearestBytes = nearest.toLatin1();
    const QFont font = fontFor(LayoutFont{familyBytes.constData(), nearestBytes.constData(), 11, false});
    QCOMPARE(font.families(), asked);
    QCOMPARE(font.pixelSize(), 11);
}

void LayoutFontsTest::facesDrawn_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("drawn");
    QTest::addRow("the window's font") << u"MS Sans Serif"_s << 11 << false << u"Liberation Sans"_s;
    QTest::addRow("the question's font") << u"Times New Roman"_s << 21 << true << u"Liberation Serif"_s;
}

void LayoutFontsTest::facesDrawn()
{
    QFETCH(QString, face);
    QFETCH(int, pixelSize);
    QFETCH(bool, italic);
    QFETCH(QString, drawn);
    // With the layout's own face installed, that face would be drawn and not the substitute
    // expected here.
    if (QFontDatabase::families().contains(face)) QSKIP(qPrintable(face + u" itself is installed"_s));
    const QByteArray faceBytes = face.toLatin1();
    const QByteArray nearestBytes = drawn.toLatin1();
    const QFont font = fontFor(LayoutFont{faceBytes.constData(), nearestBytes.constData(), pixelSize, italic});
    // QFontInfo tells what was matched, while QFont would just repeat what was asked for.
    const QFontInfo info(font);
    QCOMPARE(info.family(), drawn);
    QCOMPARE(info.italic(), italic);
    QCOMPARE(info.pixelSize(), pixelSize);
}

QTEST_MAIN(LayoutFontsTest)
#include "layout_fonts_test.moc"
