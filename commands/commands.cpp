// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/commands.h"

#include <new>

namespace kvizor {

// Adds a full stop when the last byte sorts after '.', as letters and digits do; a text ending in
// '.' or '!' stays as it is, and so does an empty one. The cast matters for bytes from 0x80 up: as
// signed chars they would be negative and get no stop.
std::string shownFailureText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

template <class Action>
void QuizCommands::runCatchingFailures(Action action)
{
    try {
        action();
    } catch (const InOutError& failure) {
        host_.showFailure(failure.code(), shownFailureText(failure.what()));
    } catch (const std::bad_alloc&) {
        // A draw can fail here after its lookup, with the file still open; the next
        // pass would release it, but no descriptor is held while the box is up.
        releaseDictionary(state_);
        host_.showFailure(outOfMemoryCode, shownFailureText(outOfMemoryMessage));
    }
}

void QuizCommands::start()
{
    runCatchingFailures([this] { startQuiz(state_); });
}

void QuizCommands::draw()
{
    runCatchingFailures([this] { drawQuestion(state_, display_); });
}

void QuizCommands::check()
{
    runCatchingFailures([this] { checkAnswer(state_, display_); });
}

void QuizCommands::startAgain()
{
    runCatchingFailures([this] { kvizor::startAgain(state_, display_); });
}

void QuizCommands::chooseDirection(Direction direction)
{
    runCatchingFailures([this, direction] { kvizor::chooseDirection(state_, display_, direction); });
}

}  // namespace kvizor
