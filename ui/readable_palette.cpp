// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/readable_palette.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace kvizor {
namespace {

constexpr double readableContrast = 4.5;

// From 0 for black to 1 for white: each channel is taken out of its sRGB curve first, as the
// weights, which add up to 1, hold only for linear light.
double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

}  // namespace

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The lighter goes on top, so the order of the arguments does not matter; black and white give
    // 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool fixedTextsReadableOn(const QPalette& palette)
{
    const QColor face = palette.color(QPalette::Active, QPalette::Button);
    // Blue decides: its luminance is 0.0722, so the face needs about 0.5, where black needs only
    // 0.175. No face darker than blue passes, since even black reaches just 2.4 against it.
    return contrastRatio(Qt::black, face) >= readableContrast && contrastRatio(Qt::blue, face) >= readableContrast;
}

QPalette lightPalette()
{
    // The colours of Qt's Fusion palette, which Qt gives where no desktop sets one.
    const QColor face(239, 239, 239);
    const QColor mid = face.darker(130);
    const QColor dark = face.darker(150);
    const QColor disabledText(190, 190, 190);
    // The face serves as both window and button colour. This and the calls without a group set all
    // the groups, so the disabled colours must come after them.
    QPalette palette(Qt::black, face, face.lighter(150), dark, mid, Qt::black, Qt::white);
    palette.setColor(QPalette::Midlight, mid.lighter(110));
    palette.setColor(QPalette::Shadow, dark.darker(135));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setColor(QPalette::Disabled, QPalette::Shadow, dark.darker(135).lighter(150));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

namespace {

void takeLightPaletteIfNeeded()
{
    // Setting the palette raises the change event that PaletteWatch answers by coming back here.
    // It ends there, because the light face passes the test: about 18 for black and 7.5 for blue.
    if (!fixedTextsReadableOn(QApplication::palette())) QApplication::setPalette(lightPalette());
}

// The desktop may turn dark while the program runs: its new palette comes as a
// change of the application's palette.
class PaletteWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application object is shown the events of every object in its thread, so
        // the receiver is checked too.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) {
            takeLightPaletteIfNeeded();
        }
        return false;
    }
};

}  // namespace

void keepFixedTextsReadable()
{
    // One watch an application: it goes with the application, and the pointer with it.
    static QPointer<PaletteWatch> watch;
    if (watch.isNull()) {
        watch = new PaletteWatch(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watch);
    }
    // Outside the condition, because the palette already in force raises no event, and a repeated
    // call checks it again without a second watch.
    takeLightPaletteIfNeeded();
}

}  // namespace kvizor
