// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/form.h"

#include "windows/answer_box.h"
#include "windows/caption_label.h"
#include "windows/decorations.h"
#include "windows/system_colours.h"
#include "windows/wide_text.h"

#include <string>
#include <utility>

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
}

std::vector<std::size_t> Form::topFirst()
{
    // A new child window goes below its siblings, so the parts are made from the top
    // of the order down: the buttons and the answer box in their tab order, then the
    // drawn parts from the last painted to the first.
    const auto rows = formControls();
    std::vector<std::size_t> order;
    order.reserve(rows.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (takesFocus(rows[index])) order.push_back(index);
    }
    for (std::size_t index = rows.size(); index-- > 0;) {
        if (!takesFocus(rows[index])) order.push_back(index);
    }
    return order;
}

void Form::createParts()
{
    const auto rows = formControls();
    parts_.resize(rows.size());
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // Every label is measured on this one.
    HDC measuring = CreateCompatibleDC(nullptr);
    for (const std::size_t index : topFirst()) {
        const ControlRow& row = rows[index];
        const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId(index)));
        const std::wstring text = fromCp1250(row.startText());
        // Each is made where it stays, in its font: nothing moves after.
        const RECT place = scale_.rect(row.rect);
        const int width = place.right - place.left;
        const int height = place.bottom - place.top;
        Part& part = parts_[index];
        part.row = &row;
        switch (row.kind) {
        case ControlClass::picture:
        case ControlClass::bevel:
        case ControlClass::shape:
            part.window = CreateWindowExW(0, decorationClass(row.kind), L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                          place.left, place.top, width, height, window_, id, instance, nullptr);
            setDecorationDpi(part.window, scale_.dpi());
            continue;
        case ControlClass::label: part.window = createCaptionLabel(window_, controlId(index), text); break;
        case ControlClass::button:
            part.window = CreateWindowExW(0, L"BUTTON", text.c_str(),
                                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON,
                                          place.left, place.top, width, height, window_, id, instance, nullptr);
            break;
        case ControlClass::answerBox: part.window = createAnswerBox(window_, controlId(index), place); break;
        }
        const HFONT partFont = font(fontOf(row));
        SendMessageW(part.window, WM_SETFONT, reinterpret_cast<WPARAM>(partFont), FALSE);
        if (row.kind == ControlClass::label) {
            // A label sits at its corner, as large as its text in its font.
            const SIZE size = captionSize(measuring, partFont, text);
            SetWindowPos(part.window, nullptr, place.left, place.top, size.cx, size.cy,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    DeleteDC(measuring);
}

HFONT Form::font(const LayoutFont& face)
{
    for (const ScaledFont& made : fonts_) {
        const LayoutFont& known = made.face;
        if (known.family == face.family && known.pixelSize == face.pixelSize && known.italic == face.italic &&
            known.characterSet == face.characterSet) {
            return made.font.get();
        }
    }
    fonts_.push_back(ScaledFont{face, createFont(face, scale_)});
    return fonts_.back().font.get();
}

void Form::rescale(const LayoutScale& scale)
{
    scale_ = scale;
    // The old fonts go once every part has its new one.
    std::vector<ScaledFont> oldFonts = std::move(fonts_);
    fonts_.clear();
    const SIZE extent = size();
    SetWindowPos(window_, nullptr, 0, 0, extent.cx, extent.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (Part& part : parts_) {
        const RECT place = scale_.rect(part.row->rect);
        const bool drawn = decorationClass(part.row->kind) != nullptr;
        if (!drawn) {
            SendMessageW(part.window, WM_SETFONT, reinterpret_cast<WPARAM>(font(fontOf(*part.row))), FALSE);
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
