// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The form: a child window of the fixed size of the layout, holding one child window
// for every row of layout/form_layout.h, made in the rows' order and named by them
// (each one's control ID is controlId() of its row, windows/control_ids.h). The siblings' order is the
// painting order: the buttons and the answer box on top, in their tab order, then the
// drawn parts from the last painted down to the picture. The form paints nothing of
// its own but the button face colour, answers its labels' colour requests and hands
// its controls' commands to its owner.

#include "layout/form_layout.h"
#include "layout/part_names.h"
#include "windows/control_ids.h"
#include "windows/layout_fonts.h"
#include "windows/layout_scale.h"

#include <windows.h>

#include <optional>
#include <string_view>
#include <vector>

namespace kvizor::windows {

class Form {
public:
    // `commands` receives the WM_COMMAND of the buttons.
    Form(HWND parent, HWND commands, const LayoutScale& scale);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Registers the form's window class and its decorations'; once, before any form.
    static void registerClasses(HINSTANCE instance);

    HWND window() const { return window_; }
    // The control of the row named `name` (layout/part_names.h); null if there is none.
    HWND control(std::string_view name) const;
    HWND control(Control control) const { return this->control(controlName(control)); }

    // Places, sizes and fonts at a new screen scale.
    void rescale(const LayoutScale& scale);
    // The size of the form at the current scale.
    SIZE size() const { return scale_.size(formSize); }

    // A label's text colour, in place of the layout's.
    void setTextColour(HWND label, Rgb colour);

private:
    struct Part {
        const ControlRow* row = nullptr;
        HWND window = nullptr;
        std::optional<Rgb> textColour;
    };

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    // The rows' indexes from the top of the siblings' order down.
    static std::vector<std::size_t> topFirst();
    void createParts();
    const Part* partOf(HWND window) const;
    // The font of `face` at the current scale, made once for all the parts that use it.
    HFONT font(const LayoutFont& face);

    HWND commands_;
    LayoutScale scale_;
    HWND window_ = nullptr;
    std::vector<Part> parts_;
    struct ScaledFont {
        LayoutFont face;
        OwnedFont font;
    };
    std::vector<ScaledFont> fonts_;
};

}  // namespace kvizor::windows
