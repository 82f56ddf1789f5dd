// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The painted decorations of the form: the lowered bevels that frame the two areas
// and the outlined panels inside them. Neither takes the mouse or the focus; what a
// bevel leaves undrawn shows the controls beneath it.

#include <QWidget>

namespace kvizor {

// A lowered box: a one-pixel line in the shadow colour along the top and left
// edges and in the highlight colour along the right and bottom edges, which own
// the top-right and bottom-left corners; nothing inside.
class Bevel final : public QWidget {
public:
    explicit Bevel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A rectangle over its whole bounds: a black one-pixel outline filled with the
// button face colour.
class Shape final : public QWidget {
public:
    explicit Shape(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kvizor
