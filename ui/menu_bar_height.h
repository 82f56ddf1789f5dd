// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The form lies below the menu bar, so where the bar ends the form begins. At a
// fractional scale factor the bar's own height can end inside a device pixel (its 19
// layout pixels are 28.5 at 1.5), and then every control of the form does: the
// style's one-pixel borders, the answer box's among them, are rounded away. The bar
// takes the nearest height at or above its own that ends on a whole device pixel,
// and the form's controls, which the layout puts on a grid of 8, land on whole
// device pixels at every scale in steps of an eighth. At a whole scale nothing
// changes.

class QMenuBar;

namespace kvizor {

// The least height from `height` up (by at most 8) that is a whole number of device
// pixels at `scale`; `height` itself when there is none.
int heightOnWholeDevicePixels(int height, double scale);

// Gives the bar that height at the scale of its window's screen, now and whenever
// the window moves to another screen. Call it once the window is shown.
void keepOnWholeDevicePixels(QMenuBar* bar);

}  // namespace kvizor
