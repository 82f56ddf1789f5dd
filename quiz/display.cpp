// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/display.h"

#include <array>

namespace kvizor {
namespace {

// In the order of Control.
constexpr std::array<std::string_view, controlCount> controlNames = {
    "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Button1", "Button2",
};

}  // namespace

std::string_view controlName(Control control) { return controlNames.at(static_cast<std::size_t>(control)); }

}  // namespace kvizor
