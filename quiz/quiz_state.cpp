#include "quiz/quiz_state.h"

namespace kvizor {

QuizState& quizState()
{
    static QuizState state;
    return state;
}

}  // namespace kvizor
