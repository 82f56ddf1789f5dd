// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/commands.h"

#include "dictionary/reading_passes.h"

#include <new>

namespace kvizor {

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
        state_.dictFile.release();
        host_.showFailure(outOfMemoryCode, shownFailureText(outOfMemoryMessage));
    }
}

void QuizCommands::FormCreate()
{
    runCatchingFailures([this] {
        state_.awaitingQuestion = 1;
        state_.direction = 1;
        countEntries(state_.dictFile, state_.entryCount);
    });
}

void QuizCommands::Button1Click()
{
    runCatchingFailures([this] { drawQuestion(state_, display_); });
}

void QuizCommands::Button2Click()
{
    runCatchingFailures([this] { checkAnswer(state_, display_); });
}

void QuizCommands::Zaniznovu1Click()
{
    runCatchingFailures([this] { vymaz(state_, display_); });
}

void QuizCommands::Zosloveniny1Click()
{
    runCatchingFailures([this] { setDirection(0); });
}

void QuizCommands::Doslovensiny1Click()
{
    runCatchingFailures([this] { setDirection(1); });
}

void QuizCommands::setDirection(std::int32_t direction)
{
    state_.direction = direction;
    if (direction == 0) {
        display_.setCaption(Control::Label8, "Slovensky - Anglicky");
        display_.setCaption(Control::Button1, "Slovensky >>");
        display_.setCaption(Control::Button2, "Anglicky >>");
    } else {
        display_.setCaption(Control::Label8, "Anglicky - Slovensky");
        display_.setCaption(Control::Button1, "Anglicky >>");
        display_.setCaption(Control::Button2, "Slovensky >>");
    }
    vymaz(state_, display_);
}

}  // namespace kvizor
