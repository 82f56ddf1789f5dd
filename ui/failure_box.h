// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace kvizor {

// Shows a failure the way the desktop shows an error: a modal message box with the
// application's title, the stop icon, the text as given and one "OK". Returns when
// it is closed; the focus goes back to where it was.
void showFailureBox(QWidget* parent, const QString& title, const QString& text);

}  // namespace kvizor
