// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main_window.h"

#include "quiz/direction.h"
#include "windows/answer_box.h"
#include "windows/caption_label.h"
#include "windows/failure_box.h"
#include "windows/resource_ids.h"
#include "windows/system_colours.h"
#include "windows/wide_text.h"

#include <algorithm>
#include <utility>

namespace kvizor::windows {
namespace {

constexpr const wchar_t* windowClass = L"TKvizor";
// The rows of a scroll bar move by this many pixels.
constexpr int scrollLine = 8;

int screenDpi() { return static_cast<int>(GetDpiForSystem()); }

}  // namespace

void MainWindow::registerClasses(HINSTANCE instance)
{
    WNDCLASSEXW frame{};
    frame.cbSize = sizeof(frame);
    frame.lpfnWndProc = MainWindow::procedure;
    frame.hInstance = instance;
    frame.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(KVIZOR_ICON));
    // No small icon of its own: the system makes the title bar's from this one.
    frame.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    // Beyond the form the window shows its own colour.
    frame.hbrBackground = systemBrush(formColour);
    frame.lpszClassName = windowClass;
    RegisterClassExW(&frame);
    Form::registerClasses(instance);
}

MainWindow::MainWindow(HINSTANCE instance, std::wstring applicationTitle, QuizState& state)
    : applicationTitle_(std::move(applicationTitle)), state_(state)
{
    const LayoutScale scale(screenDpi());
    const SIZE outer = scale.size(windowOuterSize);
    window_ = CreateWindowExW(0, windowClass, fromCp1250(caption(Caption::windowTitle)).c_str(),
                              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, scale.pixels(windowPosition.x),
                              scale.pixels(windowPosition.y), outer.cx, outer.cy, nullptr, buildMenu(), instance, this);
    // The screen the window is on decides its scale.
    const LayoutScale own(static_cast<int>(GetDpiForWindow(window_)));
    form_ = std::make_unique<Form>(window_, window_, own);
    if (own.dpi() != scale.dpi()) {
        // On a screen denser or sparser than the system's, the window's outer size too.
        const SIZE ownOuter = own.size(windowOuterSize);
        SetWindowPos(window_, nullptr, 0, 0, ownOuter.cx, ownOuter.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    drawButton_ = form_->control(Control::drawButton);
    checkButton_ = form_->control(Control::checkButton);
    answerBox_ = form_->control(partName::answerBox);
    feedback_ = form_->control(Control::feedback);
    fitScrollBars();
    commands_.start();
}

MainWindow::~MainWindow()
{
    if (window_) SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
}

HMENU MainWindow::buildMenu() const
{
    HMENU bar = CreateMenu();
    for (const MenuRow& menuRow : menuBarMenus()) {
        HMENU menu = CreatePopupMenu();
        for (const MenuRow& item : menuItems()) {
            if (std::string_view(item.menu) != menuRow.name) continue;
            const MenuCommand id =
                std::string_view(item.name) == partName::quitItem ? MenuCommand::quit : MenuCommand::startAgain;
            AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(id), fromCp1250(menuCaption(item.caption)).c_str());
        }
        if (std::string_view(menuRow.name) == partName::translationMenu) {
            const auto rows = directions();
            for (std::size_t index = 0; index < rows.size(); ++index) {
                AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(MenuCommand::firstDirection) + index,
                            fromCp1250(menuCaption(rows[index].menuCaption)).c_str());
            }
        }
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), fromCp1250(menuCaption(menuRow.caption)).c_str());
    }
    return bar;
}

void MainWindow::open(int showCommand)
{
    // Shown, the window is active and its activation puts the focus on the draw
    // button (keepFocus).
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
}

bool MainWindow::isCommandButton(HWND control) const { return control && (control == drawButton_ || control == checkButton_); }

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* created = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: command(wParam, lParam); return 0;
    case WM_SIZE:
        if (form_) fitScrollBars();
        return 0;
    case WM_HSCROLL: scroll(SB_HORZ, LOWORD(wParam)); return 0;
    case WM_VSCROLL: scroll(SB_VERT, LOWORD(wParam)); return 0;
    case WM_ACTIVATE: keepFocus(wParam); return 0;
    case WM_SETFOCUS:
        // The window itself takes no keys: its control does.
        if (drawButton_) SetFocus(focusKept_ ? focusKept_ : drawButton_);
        return 0;
    case WM_NEXTDLGCTL: {
        // As a dialog does: the next or previous control in the tab order, or the
        // one named.
        HWND next = lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(window_, GetFocus(), wParam != 0);
        if (next) SetFocus(next);
        return 0;
    }
    case WM_DPICHANGED: rescale(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_SYSCOLORCHANGE: InvalidateRect(window_, nullptr, TRUE); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void MainWindow::command(WPARAM wParam, LPARAM lParam)
{
    HWND control = reinterpret_cast<HWND>(lParam);
    if (control) {
        if (HIWORD(wParam) != BN_CLICKED) return;
        if (control == drawButton_) commands_.draw();
        if (control == checkButton_) commands_.check();
        return;
    }
    if (HIWORD(wParam) != 0) return;  // not a menu's
    const UINT id = LOWORD(wParam);
    if (id == static_cast<UINT>(MenuCommand::startAgain)) {
        commands_.startAgain();
    } else if (id == static_cast<UINT>(MenuCommand::quit)) {
        // Closing the main window ends the program.
        PostMessageW(window_, WM_CLOSE, 0, 0);
    } else if (id >= static_cast<UINT>(MenuCommand::firstDirection)) {
        const auto rows = directions();
        const std::size_t index = id - static_cast<UINT>(MenuCommand::firstDirection);
        if (index < rows.size()) commands_.chooseDirection(rows[index].direction);
    }
}

void MainWindow::keepFocus(WPARAM activation)
{
    if (LOWORD(activation) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(window_, focus)) focusKept_ = focus;
        return;
    }
    if (HIWORD(activation)) return;  // minimised
    // The control that had the focus gets it back; at the first activation that is
    // the first in the tab order, the draw button.
    if (drawButton_) SetFocus(focusKept_ ? focusKept_ : drawButton_);
}

void MainWindow::rescale(int dpi, const RECT* suggested)
{
    form_->rescale(LayoutScale(dpi));
    if (suggested) {
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    fitScrollBars();
}

void MainWindow::fitScrollBars()
{
    // Each bar's page is the client area's extent; a bar goes once the page holds the
    // whole form. Showing or hiding one bar changes the client area, and so the other
    // bar's page: the client area is read again before each bar, twice over, so that
    // both end fitted to the client area the two bars leave.
    const SIZE extent = form_->size();
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    for (int round = 0; round < 2; ++round) {
        for (const int bar : {SB_HORZ, SB_VERT}) {
            RECT client;
            GetClientRect(window_, &client);
            const bool horizontal = bar == SB_HORZ;
            info.nMax = (horizontal ? extent.cx : extent.cy) - 1;
            info.nPage = static_cast<UINT>(std::max<LONG>(horizontal ? client.right : client.bottom, 0));
            SetScrollInfo(window_, bar, &info, TRUE);
        }
    }
    placeForm();
}

void MainWindow::scroll(int bar, WORD request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP: position -= scrollLine; break;
    case SB_LINEDOWN: position += scrollLine; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
    }
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(window_, bar, &info, TRUE);
    placeForm();
}

void MainWindow::placeForm()
{
    // The bars keep their positions within the range; the form follows them.
    const POINT position{GetScrollPos(window_, SB_HORZ), GetScrollPos(window_, SB_VERT)};
    if (position.x == scrolled_.x && position.y == scrolled_.y) return;
    scrolled_ = position;
    SetWindowPos(form_->window(), nullptr, -position.x, -position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::setCaption(Control control, std::string_view leading, std::string_view text)
{
    const std::wstring shown = captionFromCp1250(leading, text);
    HWND target = form_->control(control);
    if (isCommandButton(target)) {
        SetWindowTextW(target, shown.c_str());
    } else {
        setCaptionText(target, shown);
    }
}

void MainWindow::setAnswerText(std::string_view text) { setTypedText(answerBox_, fromCp1250(text)); }

std::string MainWindow::answerText() const { return toCp1250(typedText(answerBox_)); }

void MainWindow::setFeedbackColour(FeedbackColour colour) { form_->setTextColour(feedback_, feedbackRgb(colour)); }

void MainWindow::showFailure(int, std::string_view text)
{
    // Before the window shows, the box stands alone; later it stands over the window,
    // which takes no input while it is up and gets its focus back after.
    const bool shown = IsWindowVisible(window_) != FALSE;
    showFailureBox(shown ? window_ : nullptr, applicationTitle_, fromCp1250(text));
}

}  // namespace kvizor::windows
