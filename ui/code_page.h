// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Code page 1250 at the widget edge. Below the window every text is code page 1250
// bytes; the widgets hold Unicode. Each byte maps to one character: the 123 that the
// code page assigns to their characters, and the five it leaves unassigned (0x81, 0x83,
// 0x88, 0x90, 0x98) to the C1 controls of the same value, so every byte string
// survives the round trip.

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace kvizor {

QString fromCp1250(std::string_view bytes);
// The same, appended to `text`.
void appendFromCp1250(QString& text, std::string_view bytes);

// A character the code page lacks becomes "?", one for each character (a pair of
// surrogates is one character).
std::string toCp1250(QStringView text);

}  // namespace kvizor
