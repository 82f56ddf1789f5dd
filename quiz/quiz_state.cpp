// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_state.h"

namespace kvizor {

QuizState& quizState()
{
    static QuizState state;
    return state;
}

}  // namespace kvizor
