// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace kvizor {

// The score area's texts, code page 1250 bytes.
std::string questionNumberText(std::int32_t questionCount);  // "Číslo otázky: N"
std::string correctCountText(std::int32_t correctCount);     // "Správne odpovede: N"
std::string wrongCountText(std::int32_t wrongCount);         // "Chybné odpovede: N"
std::string successRateText(std::int32_t successPercent);    // "Úspešnosť: N %"
std::string errorRateText(std::int32_t successPercent);      // "Chybovosť: 100-N %"

}  // namespace kvizor
