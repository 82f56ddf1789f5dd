// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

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

template <class Component>
Component* component(const QObject* owner, const char* name)
{
    auto* found = owner->findChild<Component*>(QString::fromLatin1(name));
    Q_ASSERT_X(found, "TKvizor", name);
    return found;
}

}  // namespace

TKvizor::TKvizor(QString applicationTitle, QuizState& state, QWidget* parent)
    : QMainWindow(parent), applicationTitle_(std::move(applicationTitle)), state_(state)
{
    // Before any control takes its colours from the application's palette.
    keepFixedTextsReadable();
    installScreenReaderSupport();
    setObjectName(QStringLiteral("Kvizor"));
    setWindowTitle(layoutText(windowCaption));
    // Decoded ahead: no image reader, no decoder at start-up.
    setWindowIcon(QPixmap::fromImage(
        decodedPicture(QStringLiteral(":/assets/kvizor-icon.bgra"), QSize(32, 32), QImage::Format_ARGB32)));
    setAccessibleName(layoutText(windowCaption));
    buildMenu();
    buildForm();
    connectEvents();
    move(windowPosition);
    resize(windowOuterSize);
    Button1->setFocus();
    FormCreate(this);
}

void TKvizor::buildMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setAccessibleName(QStringLiteral("Ponuka"));
    for (const MenuRow& row : menuBarMenus()) {
        QMenu* menu = MainMenu1->addMenu(layoutText(row.caption));
        menu->setObjectName(QString::fromLatin1(row.name));
        menu->setAccessibleName(menu->title().remove(u'&'));
    }
    for (const MenuRow& row : menuItems()) {
        QAction* item = component<QMenu>(this, row.menu)->addAction(layoutText(row.caption));
        item->setObjectName(QString::fromLatin1(row.name));
    }
    File1 = component<QMenu>(this, "File1");
    Slovnk1 = component<QMenu>(this, "Slovnk1");
    Zosloveniny1 = component<QAction>(this, "Zosloveniny1");
    Doslovensiny1 = component<QAction>(this, "Doslovensiny1");
    Zaniznovu1 = component<QAction>(this, "Zaniznovu1");
    Koniec1 = component<QAction>(this, "Koniec1");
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
    form->setFixedSize(formSize);
    form->setFont(fontFor(windowFont));
    form->setAccessibleName(QStringLiteral("Kvíz"));
    buildFormControls(form);
    announcer_.emplace(form);
    scrollArea_->setWidget(form);
    setCentralWidget(scrollArea_);

    Image2 = component<Picture>(form, "Image2");
    Bevel2 = component<Bevel>(form, "Bevel2");
    Shape1 = component<Shape>(form, "Shape1");
    Label1 = component<CaptionLabel>(form, "Label1");
    Label7 = component<CaptionLabel>(form, "Label7");
    Label9 = component<CaptionLabel>(form, "Label9");
    Button1 = component<CommandButton>(form, "Button1");
    Button2 = component<CommandButton>(form, "Button2");
    Memo1 = component<AnswerBox>(form, "Memo1");
    Shape2 = component<Shape>(form, "Shape2");
    Label3 = component<CaptionLabel>(form, "Label3");
    Label4 = component<CaptionLabel>(form, "Label4");
    Label5 = component<CaptionLabel>(form, "Label5");
    Label6 = component<CaptionLabel>(form, "Label6");
    Label2 = component<CaptionLabel>(form, "Label2");
    Label8 = component<CaptionLabel>(form, "Label8");
    Bevel1 = component<Bevel>(form, "Bevel1");
}

void TKvizor::connectEvents()
{
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(Button2); });
    connect(Zaniznovu1, &QAction::triggered, this, [this] { Zaniznovu1Click(Zaniznovu1); });
    connect(Koniec1, &QAction::triggered, this, [this] { Koniec1Click(Koniec1); });
    connect(Zosloveniny1, &QAction::triggered, this, [this] { Zosloveniny1Click(Zosloveniny1); });
    connect(Doslovensiny1, &QAction::triggered, this, [this] { Doslovensiny1Click(Doslovensiny1); });
}

void TKvizor::open()
{
    show();
    // Without a window manager nothing else makes the new window active, and the
    // keyboard would not reach Button1.
    activateWindow();
    keepOnWholeDevicePixels(MainMenu1);
    // A window manager's frame is known only once the window is mapped.
    new OuterSizeKeeper(this, windowOuterSize);
}

void TKvizor::Button1Click(QObject*)
{
    const bool drawing = state_.awaitingQuestion == 1;
    commands_.Button1Click();
    // A draw that failed left no question pending and has had its message box.
    if (drawing && state_.awaitingQuestion == 0) announcer_->announce(spokenQuestion(fromCp1250(state_.questionWord)));
}

void TKvizor::Button2Click(QObject*)
{
    const std::int32_t correctBefore = state_.correctCount;
    const std::int32_t wrongBefore = state_.wrongCount;
    commands_.Button2Click();
    if (state_.correctCount != correctBefore || state_.wrongCount != wrongBefore) {
        announcer_->announce(spokenJudgement(state_.correctCount != correctBefore, fromCp1250(state_.answerWord)));
    }
}

void TKvizor::FormCreate(QObject*) { commands_.FormCreate(); }
void TKvizor::Zosloveniny1Click(QObject*) { commands_.Zosloveniny1Click(); }
void TKvizor::Doslovensiny1Click(QObject*) { commands_.Doslovensiny1Click(); }
void TKvizor::vymaz() { kvizor::vymaz(state_, *this); }
void TKvizor::Zaniznovu1Click(QObject*) { commands_.Zaniznovu1Click(); }
void TKvizor::Koniec1Click(QObject*) { close(); }

void TKvizor::setCaption(Control control, std::string_view text)
{
    const QString caption = fromCp1250(text);
    switch (control) {
    case Control::Label1: Label1->setCaption(caption); break;
    case Control::Label2: Label2->setCaption(caption); break;
    case Control::Label3: Label3->setCaption(caption); break;
    case Control::Label4: Label4->setCaption(caption); break;
    case Control::Label5: Label5->setCaption(caption); break;
    case Control::Label6: Label6->setCaption(caption); break;
    case Control::Label7: Label7->setCaption(caption); break;
    case Control::Label8: Label8->setCaption(caption); break;
    case Control::Button1: Button1->setText(caption); break;
    case Control::Button2: Button2->setText(caption); break;
    }
}

void TKvizor::setMemoText(std::string_view text) { Memo1->setTypedText(fromCp1250(text)); }

std::string TKvizor::memoText() const { return toCp1250(Memo1->typedText()); }

void TKvizor::setFeedbackColour(FeedbackColour colour)
{
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, colour == FeedbackColour::lime ? QColor(0, 255, 0) : QColor(255, 0, 0));
    Label1->setPalette(palette);
}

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
