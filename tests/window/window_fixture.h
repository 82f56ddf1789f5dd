// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window tests share: a window over a quiz state of its own, started in a
// folder of its own with a dictionary of a few bytes, and the hands of a user:
// clicks where a person clicks, keys through the window, and a watcher that reads
// and answers the message boxes that come up.

#include "ui/main_window.h"
#include "tests/support/temp_folder.h"

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace kvizor::testing {

// A message box as the user saw it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool mainWindowVisible = false;
};

// Watches for a modal message box while it lives, records it and closes it with
// Enter, as a user does.
class BoxWatcher {
public:
    BoxWatcher();
    ~BoxWatcher();
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;
    const QList<SeenBox>& seen() const;

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

class WindowFixture {
public:
    // `dictionary`: the bytes of slovnik.txt, or none for no file at all.
    explicit WindowFixture(std::optional<std::string_view> dictionary, QString title = QStringLiteral("Kvizor"));
    // `prepare` lays out the folder before the window is made.
    WindowFixture(const std::function<void(const TempFolder&)>& prepare, QString title);
    ~WindowFixture();

    TKvizor& window() { return *window_; }
    QuizState& state() { return state_; }
    const TempFolder& folder() const { return folder_; }
    const QList<SeenBox>& boxesAtStart() const { return boxesAtStart_; }

    // Shows the window and waits until it is active.
    void open();
    void click(QWidget* widget);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types into the focused widget, character by character; "\n" is Enter.
    void type(const QString& text);
    // Answers as a user does: clicks into the answer box, types, clicks Button2.
    void answer(const QString& text);
    // Opens a menu with Alt and its letter, then picks an item by its letter.
    void chooseMenu(Qt::Key menuLetter, Qt::Key itemLetter);

private:
    TempFolder folder_;
    CurrentFolder current_{folder_.path()};
    QuizState state_;
    FixedClock clock_;
    QList<SeenBox> boxesAtStart_;
    std::unique_ptr<TKvizor> window_;
};

// The text of a caption label or button as the user reads it.
QString shown(const QWidget* control);

// One entry, so every draw asks it: "cat" and "mačka" in code page 1250.
inline constexpr std::string_view oneCat = "1 cat ma\xE8ka\n";

// The colour the expected word is shown in: lime after a right answer, red after a
// wrong one.
QColor feedbackColour(const TKvizor& window);
inline const QColor lime{0, 255, 0};
inline const QColor red{255, 0, 0};

}  // namespace kvizor::testing
