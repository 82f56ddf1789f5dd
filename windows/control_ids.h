// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The control IDs of the form and its controls, by which another program (a test's
// probe) finds each control of the layout.

#include <cstddef>

namespace kvizor::windows {

inline constexpr int formId = 99;
// The control ID of the layout's row `index` (layout/form_layout.h).
inline constexpr int firstControlId = 100;
constexpr int controlId(std::size_t index) { return firstControlId + static_cast<int>(index); }

}  // namespace kvizor::windows
