// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names of the window's parts that the quiz never writes, as the rows of the
// layout table (form_layout.cpp) and each window's controls are named: the picture,
// the frames and panels, the prompt, the answer box and the menus. The parts the quiz
// writes are named in quiz/part_names.h.

#include "quiz/part_names.h"

#include <string_view>

namespace kvizor::partName {

inline constexpr std::string_view background = "Image2";
inline constexpr std::string_view questionFrame = "Bevel2";
inline constexpr std::string_view questionPanel = "Shape1";
inline constexpr std::string_view prompt = "Label9";
inline constexpr std::string_view answerBox = "Memo1";
inline constexpr std::string_view scorePanel = "Shape2";
inline constexpr std::string_view scoreFrame = "Bevel1";
inline constexpr std::string_view mainMenu = "MainMenu1";
inline constexpr std::string_view testMenu = "File1";
inline constexpr std::string_view translationMenu = "Slovnk1";
inline constexpr std::string_view quitItem = "Koniec1";

}  // namespace kvizor::partName
