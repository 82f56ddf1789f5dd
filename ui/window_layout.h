// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's fixed layout as data: every control of the form with its class,
// rectangle, text, font and colour, in the order in which they are created. Qt stacks
// siblings in that order, so it is also the painting order: the picture first, the
// long question and answer lines under the score panel, the score bevel last, and
// the buttons and the answer box above everything.

#include "quiz/captions.h"

#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

#include "quiz/captions.h"

#include <span>
#include <string>
#include <string_view>

class QFont;
class QWidget;

namespace kvizor {

enum class ControlClass { picture, bevel, shape, label, button, answerBox };

struct LayoutFont {
    // The face the layout was made with, where the desktop has it, and else the
    // nearest in metrics that fonts-liberation brings. fontconfig's own choice for
    // "MS Sans Serif", DejaVu Sans, is some 15 % wider and would push the score
    // texts over the score panel's outline.
    const char* family = nullptr;
    const char* nearest = nullptr;
    int pixelSize = 0;
    bool italic = false;
};

// A text colour: the one the control inherits, a system colour of the desktop
// (as a palette role) or a fixed one.
struct LayoutColour {
    enum class Source { inherited, system, fixed };
    Source source = Source::inherited;
    QPalette::ColorRole role = QPalette::NoRole;
    QRgb rgb = 0;
};

struct ControlRow {
    const char* name;
    ControlClass kind;
    QRect rect;  // in the form; a label's size follows its text
    // The picture's resource; empty for every other control.
    std::u16string_view picture;
    // A label's or a button's text at start, as code page 1250 bytes made of the
    // program's captions (quiz/captions.h); none for an empty one.
    std::string (*startText)();
    LayoutFont font;  // no family: the window's font
    LayoutColour colour;  // of the text
    // What a screen reader is told the control is, in Slovak: a label's role before
    // its text (none where the text says it), a button's description (its name is
    // its caption); the answer box is named by the prompt that labels it. The picture, the bevels and the shapes
    // are left out of what a screen reader sees.
    std::u16string_view spokenRole;
};

// The rows, in creation (and painting) order.
std::span<const ControlRow> formControls();

struct MenuRow {
    const char* name;
    const char* menu;  // the object name of the menu it belongs to
    Caption caption;
};

// The menu bar's two menus, then the items of the first, in its order; the second,
// "Preklad", holds the directions (quiz/direction.h).
std::span<const MenuRow> menuBarMenus();
std::span<const MenuRow> menuItems();

inline constexpr QPoint windowPosition{200, 107};
// Outside measure: the frame, title bar and menu bar are in it.
inline constexpr QSize windowOuterSize{449, 264};
// The region the controls span; beyond it the window shows its own colour.
inline constexpr QSize formSize{441, 209};
inline constexpr LayoutFont windowFont{"MS Sans Serif", "Liberation Sans", 11, false};

QFont fontFor(const LayoutFont& face);

inline QString layoutText(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// One of the program's captions as the window shows it.
QString shownCaption(Caption which);
// A menu's or a menu item's caption, its first letter marked as its access key.
QString menuCaption(Caption which);

// Creates the controls of formControls() on `form`, each named as in its row.
void buildFormControls(QWidget* form);

}  // namespace kvizor
