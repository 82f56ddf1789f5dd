// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_bar_height.h"

#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace kvizor {
namespace {

void fit(QMenuBar* bar)
{
    // The size hint, not the present height, so a refit on another screen does not start from the
    // last fixed height.
    const int natural = bar->sizeHint().height();
    bar->setFixedHeight(heightOnWholeDevicePixels(natural, bar->devicePixelRatioF()));
}

}  // namespace

int heightOnWholeDevicePixels(int height, double scale)
{
    // At 1.5, 19 gives 28.5 and is passed over; 20 gives 30 and is taken. At a scale in eighths a
    // multiple of 8 fits, and the nine tries include one.
    for (int candidate = height; candidate <= height + 8; ++candidate) {
        const double device = candidate * scale;
        if (std::abs(device - std::round(device)) < 1e-6) return candidate;
    }
    return height;
}

void keepOnWholeDevicePixels(QMenuBar* bar)
{
    fit(bar);
    if (QWindow* window = bar->window()->windowHandle()) {
        QObject::connect(window, &QWindow::screenChanged, bar, [bar] { fit(bar); });
    }
}

}  // namespace kvizor
