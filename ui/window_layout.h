// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The form's layout (layout/form_layout.h) in Qt's terms: its rectangles, fonts and
// colours as Qt's, and the controls made from its rows. Qt stacks siblings in the
// order they are made, so the rows' order is also the painting order.

#include "layout/form_layout.h"

#include <QColor>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <string_view>

class QFont;
class QWidget;

namespace kvizor {

constexpr QPoint toQt(LayoutPoint point) { return {point.x, point.y}; }
constexpr QSize toQt(LayoutSize size) { return {size.width, size.height}; }
constexpr QRect toQt(LayoutRect rect) { return {rect.left, rect.top, rect.width, rect.height}; }
inline QColor toQt(Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

// The palette role that stands for a system colour: the nearest one where Qt has no
// such colour (the scroll-bar track is Mid).
QPalette::ColorRole paletteRole(SystemColour colour);
// The colour itself in `palette`.
QColor colourIn(const QPalette& palette, SystemColour colour);

QFont fontFor(const LayoutFont& face);

inline QString layoutText(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// One of the program's captions as the window shows it.
QString shownCaption(Caption which);
// A menu's or a menu item's caption as the window shows it, its access key marked.
QString shownMenuCaption(Caption which);

// Creates the controls of formControls() on `form`, each named as in its row.
void buildFormControls(QWidget* form);

}  // namespace kvizor
