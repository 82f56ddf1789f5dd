// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace kvizor {

// A push button that Enter presses as well as Space. Outside a dialog Qt's buttons
// ignore Return and Enter; this window has no default button, so each focused
// button takes them itself.
class CommandButton final : public QPushButton {
public:
    explicit CommandButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kvizor
