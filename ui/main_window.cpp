// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include "layout/part_names.h"
#include "ui/answer_box.h"
#include "ui/caption_label.h"
#include "ui/code_page.h"
#include "ui/command_button.h"
#include "ui/failure_box.h"
#include "ui/frames.h"
#include "ui/menu_bar_height.h"
#include "ui/outer_size.h"
#include "ui/picture.h"
#include "ui/readable_palette.h"
#include "ui/window_layout.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>

#include <utility>

TKvizor* Kvizor = nullptr;

using namespace kvizor;

namespace {

QString partObjectName(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

// The part named `name` (layout/part_names.h); the layout made every one.
template <class Component>
Component* component(const QObject* owner, std::string_view name)
{
    auto* found = owner->findChild<Component*>(partObjectName(name));
    Q_ASSERT_X(found, "TKvizor", name.data());
    return found;
}

}  // namespace

template <class Component>
Component* TKvizor::captioned(const QWidget* form, Control control)
{
    auto* found = component<Component>(form, controlName(control));
    captioned_.at(static_cast<std::size_t>(control)) = found;
    return found;
}

TKvizor::TKvizor(QString applicationTitle, QuizState& state, QWidget* parent)
    : QMainWindow(parent), applicationTitle_(std::move(applicationTitle)), state_(state)
{
    // Before any control takes its colours from the application's palette.
    keepFixedTextsReadable();
    installScreenReaderSupport();
    setObjectName(QStringLiteral("Kvizor"));
    setWindowTitle(shownCaption(Caption::windowTitle));
    // Decoded ahead: no image reader, no decoder at start-up.
    setWindowIcon(QPixmap::fromImage(
        decodedPicture(QStringLiteral(":/assets/kvizor-icon.bgra"), QSize(32, 32), QImage::Format_ARGB32)));
    setAccessibleName(shownCaption(Caption::windowTitle));
    buildMenu();
    buildForm();
    connectEvents();
    move(toQt(windowPosition));
    resize(toQt(windowOuterSize));
    drawButton->setFocus();
    commands_.start();
}

void TKvizor::buildMenu()
{
    mainMenu = menuBar();
    mainMenu->setObjectName(partObjectName(partName::mainMenu));
    mainMenu->setAccessibleName(QStringLiteral("Ponuka"));
    for (const MenuRow& row : menuBarMenus()) {
        QMenu* menu = mainMenu->addMenu(shownMenuCaption(row.caption));
        menu->setObjectName(QString::fromLatin1(row.name));
        menu->setAccessibleName(menu->title().remove(u'&'));
    }
    for (const MenuRow& row : menuItems()) {
        QAction* item = component<QMenu>(this, row.menu)->addAction(shownMenuCaption(row.caption));
        item->setObjectName(QString::fromLatin1(row.name));
    }
    testMenu = component<QMenu>(this, partName::testMenu);
    translationMenu = component<QMenu>(this, partName::translationMenu);
    for (const DirectionRow& row : directions()) {
        QAction* item = translationMenu->addAction(shownMenuCaption(row.menuCaption));
        item->setObjectName(partObjectName(row.menuItemName));
        connect(item, &QAction::triggered, this, [this, direction = row.direction] { chooseDirection(direction); });
        directionItems.push_back(item);
    }
    startAgainItem = component<QAction>(this, partName::startAgainItem);
    quitItem = component<QAction>(this, partName::quitItem);
}

void TKvizor::buildForm()
{
    // The form keeps its size whatever the window's: beyond it the viewport shows
    // the window colour, and scroll bars come only when the window is smaller.
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("clientArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setBackgroundRole(QPalette::Window);
    scrollArea_->setAccessibleName(QStringLiteral("Okno kvízu"));
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("form"));
    form->setFixedSize(toQt(formSize));
    form->setFont(fontFor(windowFont));
    form->setAccessibleName(QStringLiteral("Kvíz"));
    buildFormControls(form);
    announcer_.emplace(form);
    scrollArea_->setWidget(form);
    setCentralWidget(scrollArea_);

    background = component<Picture>(form, partName::background);
    questionFrame = component<Bevel>(form, partName::questionFrame);
    questionPanel = component<Shape>(form, partName::questionPanel);
    feedback = captioned<CaptionLabel>(form, Control::feedback);
    question = captioned<CaptionLabel>(form, Control::question);
    prompt = component<CaptionLabel>(form, partName::prompt);
    drawButton = captioned<CommandButton>(form, Control::drawButton);
    checkButton = captioned<CommandButton>(form, Control::checkButton);
    answerBox = component<AnswerBox>(form, partName::answerBox);
    scorePanel = component<Shape>(form, partName::scorePanel);
    correctCount = captioned<CaptionLabel>(form, Control::correctCount);
    wrongCount = captioned<CaptionLabel>(form, Control::wrongCount);
    successRate = captioned<CaptionLabel>(form, Control::successRate);
    errorRate = captioned<CaptionLabel>(form, Control::errorRate);
    questionNumber = captioned<CaptionLabel>(form, Control::questionNumber);
    directionLine = captioned<CaptionLabel>(form, Control::directionLine);
    scoreFrame = component<Bevel>(form, partName::scoreFrame);
    // The answer box is called what its label says, and the label names the box it
    // labels, so what is heard is what is seen.
    prompt->setBuddy(answerBox);
    answerBox->setAccessibleName(prompt->accessibleName());
}

void TKvizor::connectEvents()
{
    connect(drawButton, &QPushButton::clicked, this, &TKvizor::draw);
    connect(checkButton, &QPushButton::clicked, this, &TKvizor::check);
    connect(startAgainItem, &QAction::triggered, this, &TKvizor::startAgain);
    connect(quitItem, &QAction::triggered, this, &TKvizor::quit);
}

void TKvizor::open()
{
    show();
    // Without a window manager nothing else makes the new window active, and the
    // keyboard would not reach the draw button.
    activateWindow();
    keepOnWholeDevicePixels(mainMenu);
    // A window manager's frame is known only once the window is mapped.
    new OuterSizeKeeper(this, toQt(windowOuterSize));
}

void TKvizor::draw()
{
    commands_.draw();
    announcer_->speakTold();
}

void TKvizor::check()
{
    commands_.check();
    announcer_->speakTold();
}

void TKvizor::startAgain()
{
    commands_.startAgain();
    announcer_->speakTold();
}

void TKvizor::chooseDirection(Direction direction)
{
    commands_.chooseDirection(direction);
    announcer_->speakTold();
}

void TKvizor::quit() { close(); }

void TKvizor::setCaption(Control control, std::string_view leading, std::string_view text)
{
    QWidget* widget = captioned_.at(static_cast<std::size_t>(control));
    const QString caption = captionFromCp1250(leading, text);
    if (auto* label = dynamic_cast<CaptionLabel*>(widget)) {
        label->setCaption(caption);
    } else {
        static_cast<CommandButton*>(widget)->setText(caption);
    }
}

void TKvizor::setAnswerText(std::string_view text) { answerBox->setTypedText(fromCp1250(text)); }

std::string TKvizor::answerText() const { return toCp1250(answerBox->typedText()); }

void TKvizor::setFeedbackColour(FeedbackColour colour)
{
    QPalette palette = feedback->palette();
    palette.setColor(QPalette::WindowText, toQt(feedbackRgb(colour)));
    feedback->setPalette(palette);
}

// What is spoken is what the line shows, which the quiz has just set: a word too long
// to be shown whole is spoken cut as it is shown.
void TKvizor::questionShown(std::string_view) { announcer_->tell(spokenQuestion(question->text())); }

void TKvizor::answerJudged(bool correct, std::string_view)
{
    announcer_->tell(spokenJudgement(correct, feedback->text()));
}

// The direction line's name, as a screen reader finds the line: "Smer prekladu:
// Slovensky - Anglicky".
void TKvizor::directionChosen(Direction) { announcer_->tell(directionLine->accessibleName()); }

void TKvizor::startedAgain() { announcer_->tell(spokenStartAgain()); }

void TKvizor::showFailure(int, std::string_view text)
{
    // Before the window shows the box stands alone, application-modal; later it
    // stands over the window.
    showFailureBox(isVisible() ? this : nullptr, applicationTitle_, fromCp1250(text));
    // Not every desktop gives the window back its activation when the box goes (a
    // bare X server does not); the window's focus child, kept while it was
    // inactive, then gets the keyboard again.
    if (isVisible()) activateWindow();
}
