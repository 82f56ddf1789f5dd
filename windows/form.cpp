// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/form.h"

#include "windows/answer_box.h"
#include "windows/caption_label.h"
#include "windows/decorations.h"
#include "windows/system_colours.h"
#include "windows/wide_text.h"

#include <string>

namespace kvizor::windows {
namespace {

constexpr const wchar_t* formClass = L"KvizorForm";

const LayoutFont& fontOf(const ControlRow& row) { return row.font.family ? row.font : windowFont; }

bool takesFocus(const ControlRow& row) { return row.kind == ControlClass::button || row.kind == ControlClass::answerBox; }

}  // namespace

void Form::registerClasses(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = Form::procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = systemBrush(formColour);
    windowClass.lpszClassName = formClass;
    RegisterClassExW(&windowClass);
    registerDecorations(instance);
}

Form::Form(HWND parent, HWND commands, const LayoutScale& scale) : commands_(commands), scale_(scale)
{
    const SIZE extent = size();
    // WS_EX_CONTROLPARENT: the dialog navigation of the window goes through the form
    // to its controls.
    window_ = CreateWindowExW(WS_EX_CONTROLPARENT, formClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                              extent.cx, extent.cy, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(formId)),
                              GetModuleHandleW(nullptr), this);
    createParts();
    stackInPaintingOrder();
    rescale(scale);
}

void Form::createParts()
{
    const auto rows = formControls();
    parts_.reserve(rows.size());
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const ControlRow& row = rows[index];
        const int id = controlId(index);
        const std::wstring text = fromCp1250(row.startText());
        HWND part = nullptr;
        switch (row.kind) {
        case ControlClass::picture:
        case ControlClass::bevel:
        case ControlClass::shape:
            part = CreateWindowExW(0, decorationClass(row.kind), L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0,
                                   0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
            break;
        case ControlClass::label: part = createCaptionLabel(window_, id, text); break;
        case ControlClass::button:
            part = CreateWindowExW(0, L"BUTTON", text.c_str(),
                                   WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON, 0, 0, 0, 0,
                                   window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
            break;
        case ControlClass::answerBox: part = createAnswerBox(window_, id); break;
        }
        parts_.push_back(Part{&row, part, nullptr, std::nullopt});
    }
}

void Form::stackInPaintingOrder()
{
    // The top of the siblings' order is painted last and is first in the tab order.
    std::vector<HWND> topFirst;
    for (const Part& part : parts_) {
        if (takesFocus(*part.row)) topFirst.push_back(part.window);
    }
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
        if (!takesFocus(*part->row)) topFirst.push_back(part->window);
    }
    HWND above = HWND_TOP;
    for (HWND window : topFirst) {
        SetWindowPos(window, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = window;
    }
}

void Form::rescale(const LayoutScale& scale)
{
    scale_ = scale;
    const SIZE extent = size();
    SetWindowPos(window_, nullptr, 0, 0, extent.cx, extent.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (Part& part : parts_) {
        const RECT place = scale_.rect(part.row->rect);
        const bool drawn = decorationClass(part.row->kind) != nullptr;
        if (!drawn) {
            part.font = createFont(fontOf(*part.row), scale_);
            SendMessageW(part.window, WM_SETFONT, reinterpret_cast<WPARAM>(part.font.get()), FALSE);
        }
        if (part.row->kind == ControlClass::label) {
            // A label keeps its corner and takes the size of its text in its new font.
            SetWindowPos(part.window, nullptr, place.left, place.top, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
            fitCaption(part.window);
        } else {
            SetWindowPos(part.window, nullptr, place.left, place.top, place.right - place.left,
                         place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (drawn) setDecorationDpi(part.window, scale_.dpi());
    }
    InvalidateRect(window_, nullptr, TRUE);
}

HWND Form::control(std::string_view name) const
{
    for (const Part& part : parts_) {
        if (name == part.row->name) return part.window;
    }
    return nullptr;
}

const Form::Part* Form::partOf(HWND window) const
{
    for (const Part& part : parts_) {
        if (part.window == window) return &part;
    }
    return nullptr;
}

void Form::setTextColour(HWND label, Rgb colour)
{
    for (Part& part : parts_) {
        if (part.window == label) part.textColour = colour;
    }
    InvalidateRect(label, nullptr, TRUE);
}

LRESULT CALLBACK Form::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form ? form->handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Form::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CTLCOLORSTATIC: {
        const Part* part = partOf(reinterpret_cast<HWND>(lParam));
        if (!part) break;
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, part->textColour ? colourRef(*part->textColour) : colourRef(part->row->colour));
        SetBkColor(dc, colourRef(labelBackground));
        return reinterpret_cast<LRESULT>(systemBrush(labelBackground));
    }
    case WM_COMMAND: return SendMessageW(commands_, message, wParam, lParam);
    // A multi-line edit in a dialog closes its parent on Escape; the form is no
    // dialog and stays.
    case WM_CLOSE: return 0;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace kvizor::windows
