// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's fixed layout as data, free of any toolkit: every control of the
// form with its class, rectangle, start text, font and colour, in the order in which
// it is painted; the menu; the window's place and size; the colours of the frames, the
// panels and the feedback. The Qt window (ui/) and the native Windows window
// (windows/) both build themselves from these tables, so a change to the layout is a
// change here and nowhere else. Each front-end maps the system colours and the fonts
// to its own toolkit.

#include "quiz/captions.h"
#include "quiz/display.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kvizor {

struct LayoutPoint {
    int x = 0;
    int y = 0;
};

struct LayoutSize {
    int width = 0;
    int height = 0;
};

// Pixels at 96 dots per inch, from the top-left corner of the form.
struct LayoutRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class ControlClass { picture, bevel, shape, label, button, answerBox };

// The colours the desktop's scheme decides.
enum class SystemColour {
    buttonFace,       // the form, the panels, the labels' background
    windowText,       // the answer box's text
    window,           // the answer box's background
    scrollBar,        // the prompt's text
    buttonShadow,     // a bevel's top and left edges
    buttonHighlight,  // a bevel's right and bottom edges
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// A colour: the one the control inherits, a system colour or a fixed one.
struct LayoutColour {
    enum class Source { inherited, system, fixed };
    Source source = Source::inherited;
    SystemColour system = SystemColour::buttonFace;
    Rgb rgb;
};

// The character set a font is asked for with; the numbers are the platform's own.
enum class CharacterSet : std::uint8_t { desktopDefault = 1, centralEuropean = 238 };

struct LayoutFont {
    // The face the layout was made with, where the desktop has it, and else the
    // nearest in metrics (fonts-liberation's): a substitute chosen by the desktop
    // can be some 15 % wider and push the score texts over the score panel's outline.
    const char* family = nullptr;
    const char* nearest = nullptr;
    // The height of the characters without the font's internal leading, in pixels.
    int pixelSize = 0;
    bool italic = false;
    CharacterSet characterSet = CharacterSet::desktopDefault;
};

struct ControlRow {
    const char* name;
    ControlClass kind;
    LayoutRect rect;  // a label's size follows its text; this is where it starts from
    // A label's or a button's text at start, as code page 1250 bytes made of the
    // program's captions (quiz/captions.h); none for an empty one.
    std::string (*startText)();
    LayoutFont font;      // no family: the window's font
    LayoutColour colour;  // of the text
    // What a screen reader is told the control is, in Slovak: a label's role before
    // its text (none where the text says it), a button's description (its name is
    // its caption); the answer box is named by the prompt that labels it. The picture,
    // the bevels and the shapes are left out of what a screen reader sees.
    std::u16string_view spokenRole;
};

// The rows in painting order: the picture first, the long question and answer lines
// under the score panel, the score bevel last of the drawn parts; the buttons and
// the answer box lie above all of these, in their tab order.
std::span<const ControlRow> formControls();

struct MenuRow {
    const char* name;
    const char* menu;  // the name of the menu it belongs to
    Caption caption;
};

// The menu bar's two menus, then the items of the first, in its order; the second,
// "Preklad", holds the directions (quiz/direction.h).
std::span<const MenuRow> menuBarMenus();
std::span<const MenuRow> menuItems();

// A menu's or a menu item's caption as code page 1250 bytes, its access key marked
// with an "&" before it: every caption's first letter.
std::string menuCaption(Caption which);

// The window's outer top-left corner on the screen.
inline constexpr LayoutPoint windowPosition{200, 107};
// Outside measure: the frame, title bar and menu bar are in it.
inline constexpr LayoutSize windowOuterSize{449, 264};
// The region the controls span; beyond it the window shows its own colour.
inline constexpr LayoutSize formSize{441, 209};
inline constexpr SystemColour formColour = SystemColour::buttonFace;
inline constexpr LayoutFont windowFont{"MS Sans Serif", "Liberation Sans", 11, false, CharacterSet::desktopDefault};
// The part of the background picture (850 x 567) that the form shows: the picture's
// box starts at (-64, -128), so these are its columns and rows from 0 that fall on
// the form.
inline constexpr LayoutRect backgroundShown{64, 128, formSize.width, formSize.height};

// A label fills its rectangle with this colour before drawing its text.
inline constexpr SystemColour labelBackground = SystemColour::buttonFace;

// A shape: a one-pixel outline over its whole bounds, filled.
inline constexpr Rgb shapeOutline{0, 0, 0};
inline constexpr SystemColour shapeFill = SystemColour::buttonFace;
// A lowered bevel: a one-pixel line in the shadow colour along the top and left
// edges and in the highlight colour along the right and bottom edges, which own the
// top-right and bottom-left corners; nothing inside.
inline constexpr SystemColour bevelShadow = SystemColour::buttonShadow;
inline constexpr SystemColour bevelHighlight = SystemColour::buttonHighlight;

// The most characters a label shows of its text. No screen shows more of one line,
// and a toolkit measures and lays out a label's whole text at every change: a word of
// millions of characters would take seconds and gigabytes, or overflow. A longer text
// is shown cut to this length, its last character an ellipsis ("\u2026"); the quiz
// keeps the word whole and judges the answer against all of it.
inline constexpr std::size_t longestCaption = 4096;

// The feedback line's colour after a check.
constexpr Rgb feedbackRgb(FeedbackColour colour)
{
    return colour == FeedbackColour::lime ? Rgb{0, 255, 0} : Rgb{255, 0, 0};
}

}  // namespace kvizor
