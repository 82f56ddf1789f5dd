// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/window/window_fixture.h"

#include "ui/answer_box.h"
#include "ui/caption_label.h"
#include "ui/command_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kvizor::testing {

// Runs a TKvizor window over a folder, quiz state and clock of its own and feeds it mouse and key
// events. The constructor prepares the folder and starts a BoxWatcher before it makes the window,
// so boxes raised during construction are recorded and closed instead of blocking the test. After
// that open() comes first, because clicks and keys go to the window's native handle and typed text
// to the focused widget.
struct BoxWatcher::Watch {
    QTimer timer;
    QList<SeenBox> seen;
};

BoxWatcher::BoxWatcher() : watch_(std::make_unique<Watch>())
{
    watch_->timer.setInterval(20);
    // A modal box runs an event loop of its own, and the timer fires inside it. The raw pointer
    // stays valid because the timer belongs to the same Watch and ends with it.
    QObject::connect(&watch_->timer, &QTimer::timeout, [watch = watch_.get()] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        SeenBox seen{box->windowTitle(), box->text(), box->icon(), {}, false};
        for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<TKvizor*>(top) && top->isVisible()) seen.mainWindowVisible = true;
        }
        // The copy is taken before Enter closes the box.
        watch->seen << seen;
        QTest::keyClick(box, Qt::Key_Return);
    });
    watch_->timer.start();
}

// Defined here, where Watch is complete, as unique_ptr needs to delete it.
BoxWatcher::~BoxWatcher() = default;

const QList<SeenBox>& BoxWatcher::seen() const { return watch_->seen; }

WindowFixture::WindowFixture(std::optional<std::string_view> dictionary, QString title)
    : WindowFixture(
          [dictionary](const TempFolder& folder) {
              if (dictionary) folder.write("slovnik.txt", *dictionary);
          },
          std::move(title))
{
}

WindowFixture::WindowFixture(const std::function<void(const TempFolder&)>& prepare, QString title)
{
    prepare(folder_);
    state_.clock = &clock_;
    // Lives only until the constructor ends, so a box that comes up later is not answered by it.
    BoxWatcher watcher;
    window_ = std::make_unique<TKvizor>(std::move(title), state_);
    boxesAtStart_ = watcher.seen();
}

// window_ is the last member and so is destroyed first, while the state, clock and folder still
// exist.
WindowFixture::~WindowFixture() = default;

void WindowFixture::open()
{
    window_->open();
    if (!QTest::qWaitForWindowActive(window_.get())) qWarning("the window did not become active");
}

void WindowFixture::click(QWidget* widget)
{
    // Through the window, so the click lands on whatever lies on top at that point.
    const QPoint centre = widget->mapTo(window_.get(), widget->rect().center());
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

void WindowFixture::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window_->windowHandle(), key, modifiers);
}

void WindowFixture::type(const QString& text)
{
    // Goes by code points, so a character outside the basic plane, two units in a QString, arrives
    // as one key event.
    for (const char32_t character : text.toUcs4()) {
        if (character == U'\n') {
            key(Qt::Key_Return);
        } else {
            // keyClicks insists on Latin-1; a key event with its text takes anything.
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                QString::fromUcs4(&character, 1), Qt::NoModifier);
        }
    }
}

void WindowFixture::answer(const QString& text)
{
    click(window_->answerBox);
    type(text);
    click(window_->checkButton);
}

void WindowFixture::chooseMenu(Qt::Key menuLetter, Qt::Key itemLetter)
{
    key(menuLetter, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) {
        qWarning("no menu opened");
        return;
    }
    // An open menu is a window of its own, so the item's letter goes to it and not to the main
    // window.
    QTest::keyClick(popup, itemLetter);
}

QString shown(const QWidget* control)
{
    // A control of another kind, or a null pointer, gives an empty string.
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    return {};
}

QColor feedbackColour(const TKvizor& window) { return window.feedback->palette().color(QPalette::WindowText); }

}  // namespace kvizor::testing
