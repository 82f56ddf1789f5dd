// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The layout's texts are drawn in fixed black and blue, chosen for a light button
// face. On a desktop whose colour scheme is dark they would hardly show, so there the
// program keeps the light palette of Qt's own default scheme, on which they read as
// they were laid out. Any scheme on which they read stays as the desktop has it.

#include <QColor>
#include <QPalette>

namespace kvizor {

// The contrast of two colours as the accessibility guidelines define it, from 1:1
// (the same) to 21:1 (black on white).
double contrastRatio(const QColor& first, const QColor& second);

// Whether the layout's fixed text colours read on the palette's button face at the
// contrast that normal text needs (4.5:1).
bool fixedTextsReadableOn(const QPalette& palette);

// Qt's default light palette, whatever the desktop's scheme.
QPalette lightPalette();

// Gives the application the light palette if the fixed texts would not read on the
// desktop's, now and whenever the desktop's palette changes. Call it before the
// window is built.
void keepFixedTextsReadable();

}  // namespace kvizor
