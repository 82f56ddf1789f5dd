// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures the program has compiled in, decoded ahead by assets/make-assets.sh,
// against their sources: every pixel of the shown part of the background and of the
// icon, so that a source changed without making the assets anew is caught.

#include "tests/window/window_fixture.h"
#include "ui/picture.h"
#include "ui/window_layout.h"

#include <QIcon>
#include <QImage>
#include <QTest>

using namespace kvizor;
using namespace Qt::Literals::StringLiterals;

namespace {

// The first pixel where two images differ, or none.
QString firstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size()) {
        return u"size %1 x %2, expected %3 x %4"_s.arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(
            expected.height());
    }
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                return u"at (%1, %2): #%3, expected #%4"_s.arg(x).arg(y).arg(actual.pixel(x, y), 8, 16, QChar(u'0')).arg(
                    expected.pixel(x, y), 8, 16, QChar(u'0'));
            }
        }
    }
    return {};
}

}  // namespace

class CompiledPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void shownBackgroundIsTheSourcesRegion();
    void windowIconIsTheSourceIcon();
    void aResourceOfAnotherSizeIsRefused();
};

void CompiledPicturesTest::shownBackgroundIsTheSourcesRegion()
{
    // The form shows the picture's columns 64 to 504 and rows 128 to 336.
    const QImage source = QImage(u":/assets/background.png"_s).convertToFormat(QImage::Format_RGB32);
    const QImage shown = decodedPicture(u":/assets/background-shown.bgrx"_s, toQt(formSize), QImage::Format_RGB32);
    QVERIFY(!shown.isNull());
    const QString difference = firstDifference(shown, source.copy(QRect(QPoint(64, 128), toQt(formSize))));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void CompiledPicturesTest::windowIconIsTheSourceIcon()
{
    testing::WindowFixture fixture(testing::oneCat);
    const QImage icon = fixture.window().windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage source = QImage(u":/assets/kvizor-icon.png"_s).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(source.size(), QSize(32, 32));
    // Where the icon is transparent its colour is nobody's business.
    QImage opaque = icon;
    QImage expected = source;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (qAlpha(expected.pixel(x, y)) == 0) {
                expected.setPixel(x, y, 0);
                if (qAlpha(opaque.pixel(x, y)) == 0) opaque.setPixel(x, y, 0);
            }
        }
    }
    const QString difference = firstDifference(opaque, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void CompiledPicturesTest::aResourceOfAnotherSizeIsRefused()
{
    QVERIFY(decodedPicture(u":/assets/kvizor-icon.bgra"_s, QSize(32, 31), QImage::Format_ARGB32).isNull());
    QVERIFY(decodedPicture(u":/assets/no-such-picture"_s, QSize(32, 32), QImage::Format_ARGB32).isNull());
}

QTEST_MAIN(CompiledPicturesTest)
#include "compiled_pictures_test.moc"
