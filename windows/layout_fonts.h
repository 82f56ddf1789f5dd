// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The layout's fonts as GDI fonts, at the screen's scale: the face asked by name
// (the desktop's font mapper finds the nearest where it lacks it), the height as
// the height of the characters without internal leading, the character set.

#include "layout/form_layout.h"
#include "windows/layout_scale.h"

#include <windows.h>

#include <memory>
#include <type_traits>

namespace kvizor::windows {

struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using OwnedFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

OwnedFont createFont(const LayoutFont& face, const LayoutScale& scale);

}  // namespace kvizor::windows
