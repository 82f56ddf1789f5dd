// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's one window on Windows: the frame with the menu bar, over a client
// area that scrolls the fixed form (windows/form.h) when the window is smaller than
// it; the screen the quiz writes to (a Display) and shows its failures on (a
// FailureHost). Each command is forwarded to the commands, which are the same for
// the Qt window and the headless driver; the quiz state is the process's.

#include "commands/commands.h"
#include "windows/form.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace kvizor::windows {

class MainWindow final : public Display, public FailureHost {
public:
    // Builds the window and its layout, hidden, and then starts the quiz (FormCreate),
    // whose failure is shown before the window is.
    MainWindow(HINSTANCE instance, std::wstring applicationTitle, QuizState& state = quizState());
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
    ~MainWindow() override;

    // Registers the window classes; once, before the window is made.
    static void registerClasses(HINSTANCE instance);

    // Shows the window at its place and size in the state the process was started
    // with, active, the focus on the draw button.
    void open(int showCommand);
    HWND window() const { return window_; }
    // The buttons, which the message loop presses on Enter.
    bool isCommandButton(HWND control) const;

    // Display
    void setCaption(Control control, std::string_view leading, std::string_view text) override;
    void setAnswerText(std::string_view text) override;
    std::string answerText() const override;
    void setFeedbackColour(FeedbackColour colour) override;
    // The window's controls are the desktop's own, whose changes of text a screen
    // reader hears from the system itself.
    void questionShown(std::string_view) override {}
    void answerJudged(bool, std::string_view) override {}
    void directionChosen(Direction) override {}
    void startedAgain() override {}

    // FailureHost: the system's stop message box, before the window shows or over it.
    void showFailure(int code, std::string_view text) override;

private:
    enum class MenuCommand : UINT { startAgain = 1001, quit, firstDirection = 1100 };

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    HMENU buildMenu() const;
    void command(WPARAM wParam, LPARAM lParam);
    void rescale(int dpi, const RECT* suggested);
    void fitScrollBars();
    void scroll(int bar, WORD request);
    void placeForm();
    void keepFocus(WPARAM activation);

    std::wstring applicationTitle_;
    QuizState& state_;
    QuizCommands commands_{state_, *this, *this};
    HWND window_ = nullptr;
    std::unique_ptr<Form> form_;
    HWND drawButton_ = nullptr;
    HWND checkButton_ = nullptr;
    HWND answerBox_ = nullptr;
    HWND feedback_ = nullptr;
    // The control that had the focus when the window last went inactive.
    HWND focusKept_ = nullptr;
    POINT scrolled_{0, 0};
};

}  // namespace kvizor::windows
