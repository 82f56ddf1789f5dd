// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A button that opens and shuts a part of its window (a report's details), told to a
// screen reader as what it is: a push button that is expandable, and expanded while
// the part is open. Qt 6.4 has no such role, and says any checkable button is a check
// box; so the button is not checkable, keeps its own state, and has an accessible
// interface of its own (installed with the first such button) that says so and
// announces each change of it.

#include <QPushButton>

namespace kvizor {

class DisclosureButton : public QPushButton {
    Q_OBJECT
public:
    explicit DisclosureButton(const QString& caption, QWidget* parent = nullptr);
    bool isOpen() const { return open_; }

signals:
    void openChanged(bool open);

private:
    bool open_ = false;
};

}  // namespace kvizor
