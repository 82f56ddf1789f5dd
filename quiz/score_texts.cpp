// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/score_texts.h"

namespace kvizor {

// The Slovak letters are written as their code page 1250 bytes.
std::string questionNumberText(std::int32_t questionCount)
{
    return "\xc8\xedslo ot\xe1zky: " + std::to_string(questionCount);
}

std::string correctCountText(std::int32_t correctCount)
{
    return "Spr\xe1vne odpovede: " + std::to_string(correctCount);
}

std::string wrongCountText(std::int32_t wrongCount)
{
    return "Chybn\xe9 odpovede: " + std::to_string(wrongCount);
}

std::string successRateText(std::int32_t successPercent)
{
    return "\xdaspe\x9anos\x9d: " + std::to_string(successPercent) + " %";
}

std::string errorRateText(std::int32_t successPercent)
{
    return "Chybovos\x9d: " + std::to_string(100 - successPercent) + " %";
}

}  // namespace kvizor
