// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPushButton;

namespace kvizor {

// The style gives a button's caption a few pixels beside its frame, and a caption
// longer than its least width ("Podrobnosti") then all but touches it: the button is
// made to keep a letter's room on each side of its caption. Returns the button.
QPushButton* roomy(QPushButton* button);

}  // namespace kvizor
