// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/form_layout.h"

#include "quiz/direction.h"
#include "quiz/score_texts.h"

#include <array>

namespace kvizor {
namespace {

using enum CharacterSet;
constexpr LayoutFont sans{windowFont.family, windowFont.nearest, windowFont.pixelSize, false, centralEuropean};
// The prompt asks for the desktop's default character set, as the window does.
constexpr LayoutFont promptFont = windowFont;
constexpr LayoutFont serifItalic{"Times New Roman", "Liberation Serif", 21, true, centralEuropean};
constexpr LayoutFont formFont{};

using Source = LayoutColour::Source;
constexpr LayoutColour black{Source::fixed, SystemColour::buttonFace, Rgb{0, 0, 0}};
constexpr LayoutColour blue{Source::fixed, SystemColour::buttonFace, Rgb{0, 0, 255}};
constexpr LayoutColour windowText{Source::system, SystemColour::windowText, Rgb{}};
constexpr LayoutColour scrollBar{Source::system, SystemColour::scrollBar, Rgb{}};
constexpr LayoutColour none{};

using enum ControlClass;

std::string noText() { return {}; }
std::string promptText() { return std::string(caption(Caption::prompt)); }
std::string directionLineText() { return std::string(caption(directionRow(startDirection).directionLine)); }
std::string drawButtonText() { return std::string(caption(directionRow(startDirection).drawButton)); }
std::string checkButtonText() { return std::string(caption(directionRow(startDirection).checkButton)); }
std::string questionNumberStart() { return questionNumberText(1); }
// The one start text that differs from the text after a reset: a blank after the
// count, which the label's size counts. It goes at the first check or reset.
std::string correctCountStart() { return correctCountText(0) + ' '; }
std::string wrongCountStart() { return wrongCountText(0); }
std::string successRateStart() { return successRateText(100); }
std::string errorRateStart() { return errorRateText(100); }

// Left, top, width, height as they were laid out at 96 dots per inch.
constexpr std::array<ControlRow, 17> controls = {{
    {"Image2", picture, {-64, -128, 505, 337}, noText, formFont, none, u""},
    {"Bevel2", bevel, {16, 24, 241, 153}, noText, formFont, none, u""},
    {"Shape1", shape, {24, 32, 225, 137}, noText, formFont, none, u""},
    {"Label1", label, {120, 128, 5, 23}, noText, serifItalic, black, u"Správna odpoveď"},
    {"Label7", label, {120, 48, 5, 23}, noText, serifItalic, black, u"Otázka"},
    {"Label9", label, {40, 88, 72, 13}, promptText, promptFont, scrollBar, u""},
    {"Shape2", shape, {280, 32, 137, 137}, noText, formFont, none, u""},
    {"Label3", label, {296, 80, 106, 13}, correctCountStart, sans, blue, u""},
    {"Label4", label, {296, 96, 99, 13}, wrongCountStart, sans, blue, u""},
    {"Label5", label, {296, 136, 86, 13}, successRateStart, sans, black, u""},
    {"Label6", label, {296, 120, 74, 13}, errorRateStart, sans, black, u""},
    {"Label2", label, {296, 56, 69, 13}, questionNumberStart, sans, black, u""},
    {"Label8", label, {296, 40, 98, 13}, directionLineText, sans, black, u"Smer prekladu"},
    {"Bevel1", bevel, {272, 24, 153, 153}, noText, formFont, none, u""},
    {"Button1", button, {32, 48, 81, 25}, drawButtonText, formFont, none, u"Ďalšia otázka"},
    {"Button2", button, {32, 128, 81, 25}, checkButtonText, formFont, none, u"Skontrolovať odpoveď"},
    {"Memo1", answerBox, {120, 80, 113, 33}, noText, serifItalic, windowText, u""},
}};

constexpr std::array<MenuRow, 2> menus = {{
    {"File1", "MainMenu1", Caption::testMenu},
    {"Slovnk1", "MainMenu1", Caption::translationMenu},
}};

// The menu "Preklad" holds an item for each direction, from the directions' table.
constexpr std::array<MenuRow, 2> items = {{
    {"Zaniznovu1", "File1", Caption::startAgain},
    {"Koniec1", "File1", Caption::quit},
}};

}  // namespace

std::span<const ControlRow> formControls() { return controls; }
std::span<const MenuRow> menuBarMenus() { return menus; }
std::span<const MenuRow> menuItems() { return items; }

std::string menuCaption(Caption which) { return '&' + std::string(caption(which)); }

}  // namespace kvizor
