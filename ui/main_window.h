// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TKvizor, the program's one window: the fixed layout of window_layout, and the
// screen the quiz writes to (a Display) and shows its failures on (a FailureHost).
// Each handler forwards its event to the commands, which are the same for the
// headless driver, and the draw's and the check's then tell a screen reader what came
// of it; the quiz state is not the window's but the process's.

#include "commands/commands.h"
#include "ui/screen_reader.h"

#include <QMainWindow>
#include <QString>

#include <optional>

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
    // Builds the layout and then runs FormCreate, whose failure is shown before the
    // window is. The window stays hidden until open().
    explicit TKvizor(QString applicationTitle, kvizor::QuizState& state = kvizor::quizState(),
                     QWidget* parent = nullptr);

    // Shows the window at its place and size, active, the focus on Button1.
    void open();

    // The components, owned by the window through Qt's parents.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QMenu* Slovnk1 = nullptr;
    QAction* Zosloveniny1 = nullptr;
    QAction* Doslovensiny1 = nullptr;
    QAction* Zaniznovu1 = nullptr;
    QAction* Koniec1 = nullptr;
    kvizor::Picture* Image2 = nullptr;
    kvizor::Bevel* Bevel2 = nullptr;
    kvizor::Shape* Shape1 = nullptr;
    kvizor::CaptionLabel* Label1 = nullptr;
    kvizor::CaptionLabel* Label7 = nullptr;
    kvizor::CaptionLabel* Label9 = nullptr;
    kvizor::CommandButton* Button1 = nullptr;
    kvizor::CommandButton* Button2 = nullptr;
    kvizor::AnswerBox* Memo1 = nullptr;
    kvizor::Shape* Shape2 = nullptr;
    kvizor::CaptionLabel* Label3 = nullptr;
    kvizor::CaptionLabel* Label4 = nullptr;
    kvizor::CaptionLabel* Label5 = nullptr;
    kvizor::CaptionLabel* Label6 = nullptr;
    kvizor::CaptionLabel* Label2 = nullptr;
    kvizor::CaptionLabel* Label8 = nullptr;
    kvizor::Bevel* Bevel1 = nullptr;

    // The handlers; each ignores the object that raised its event.
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void FormCreate(QObject* Sender);
    void Zosloveniny1Click(QObject* Sender);
    void Doslovensiny1Click(QObject* Sender);
    void vymaz();
    void Zaniznovu1Click(QObject* Sender);
    // Ends the program: closing the main window quits the application.
    void Koniec1Click(QObject* Sender);

    // Display
    void setCaption(kvizor::Control control, std::string_view text) override;
    void setMemoText(std::string_view text) override;
    std::string memoText() const override;
    void setFeedbackColour(kvizor::FeedbackColour colour) override;

    // FailureHost: the modal message box, before the window shows or over it.
    void showFailure(int code, std::string_view text) override;

private:
    void buildMenu();
    void buildForm();
    void connectEvents();

    QString applicationTitle_;
    kvizor::QuizState& state_;
    kvizor::QuizCommands commands_{state_, *this, *this};
    QScrollArea* scrollArea_ = nullptr;
    // Tells a screen reader the question after a draw and the result after a check.
    std::optional<kvizor::Announcer> announcer_;
};

// The application's main window, once main() has made it.
extern TKvizor* Kvizor;
