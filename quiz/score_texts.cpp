// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/score_texts.h"

#include "quiz/captions.h"

namespace kvizor {
namespace {

std::string withNumber(Caption before, std::int32_t number)
{
    return std::string(caption(before)) + std::to_string(number);
}

}  // namespace

std::string questionNumberText(std::int32_t questionCount) { return withNumber(Caption::questionNumber, questionCount); }

std::string correctCountText(std::int32_t correctCount) { return withNumber(Caption::correctCount, correctCount); }

std::string wrongCountText(std::int32_t wrongCount) { return withNumber(Caption::wrongCount, wrongCount); }

std::string successRateText(std::int32_t successPercent)
{
    return withNumber(Caption::successRate, successPercent) + std::string(caption(Caption::percent));
}

std::string errorRateText(std::int32_t successPercent)
{
    return withNumber(Caption::errorRate, 100 - successPercent) + std::string(caption(Caption::percent));
}

}  // namespace kvizor
