// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TKvizor, the program's one window: the fixed layout of window_layout, and the
// screen the quiz writes to (a Display) and shows its failures on (a FailureHost).
// Each handler forwards its event to the commands, which are the same for the
// headless driver, and then tells a screen reader what the quiz said came of it; the
// quiz state is not the window's but the process's.

#include "commands/commands.h"
#include "ui/screen_reader.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollArea;

namespace kvizor {
class AnswerBox;
class Bevel;
class CaptionLabel;
class CommandButton;
class Picture;
class Shape;
}  // namespace kvizor

class TKvizor final : public QMainWindow, public kvizor::Display, public kvizor::FailureHost {
    Q_OBJECT

public:
    // Builds the layout and then starts the quiz (FormCreate), whose failure is shown
    // before the window is. The window stays hidden until open().
    explicit TKvizor(QString applicationTitle, kvizor::QuizState& state = kvizor::quizState(),
                     QWidget* parent = nullptr);

    // Shows the window at its place and size, active, the focus on the draw button.
    void open();

    // The components by what they are, owned by the window through Qt's parents;
    // each widget's objectName is its name in the layout (Label7 for the question).
    QMenuBar* mainMenu = nullptr;
    QMenu* testMenu = nullptr;         // "Test"
    QMenu* translationMenu = nullptr;  // "Preklad"
    // The items of "Preklad", in the order of the directions' table.
    std::vector<QAction*> directionItems;
    QAction* startAgainItem = nullptr;
    QAction* quitItem = nullptr;
    kvizor::Picture* background = nullptr;
    kvizor::Bevel* questionFrame = nullptr;
    kvizor::Shape* questionPanel = nullptr;
    kvizor::CaptionLabel* feedback = nullptr;
    kvizor::CaptionLabel* question = nullptr;
    kvizor::CaptionLabel* prompt = nullptr;
    kvizor::CommandButton* drawButton = nullptr;
    kvizor::CommandButton* checkButton = nullptr;
    kvizor::AnswerBox* answerBox = nullptr;
    kvizor::Shape* scorePanel = nullptr;
    kvizor::CaptionLabel* correctCount = nullptr;
    kvizor::CaptionLabel* wrongCount = nullptr;
    kvizor::CaptionLabel* successRate = nullptr;
    kvizor::CaptionLabel* errorRate = nullptr;
    kvizor::CaptionLabel* questionNumber = nullptr;
    kvizor::CaptionLabel* directionLine = nullptr;
    kvizor::Bevel* scoreFrame = nullptr;

    // Display
    void setCaption(kvizor::Control control, std::string_view leading, std::string_view text) override;
    void setAnswerText(std::string_view text) override;
    std::string answerText() const override;
    void setFeedbackColour(kvizor::FeedbackColour colour) override;
    // What came of a command, told to a screen reader once the command has ended.
    void questionShown(std::string_view questionWord) override;
    void answerJudged(bool correct, std::string_view answerWord) override;
    void directionChosen(kvizor::Direction direction) override;
    void startedAgain() override;

    // FailureHost: the modal message box, before the window shows or over it.
    void showFailure(int code, std::string_view text) override;

private:
    // The handlers of the buttons and the menu items.
    void draw();
    void check();
    void startAgain();
    void chooseDirection(kvizor::Direction direction);
    // Closing the main window quits the application.
    void quit();

    void buildMenu();
    void buildForm();
    void connectEvents();
    // The control the quiz writes as `control`, found by its name and kept for
    // setCaption.
    template <class Component>
    Component* captioned(const QWidget* form, kvizor::Control control);

    QString applicationTitle_;
    kvizor::QuizState& state_;
    kvizor::QuizCommands commands_{state_, *this, *this};
    QScrollArea* scrollArea_ = nullptr;
    std::array<QWidget*, kvizor::controlCount> captioned_{};
    // Tells a screen reader what came of each command.
    std::optional<kvizor::Announcer> announcer_;
};

// The application's main window, once main() has made it.
extern TKvizor* Kvizor;
