// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a report box shows and tells, looked for the way a person or a screen reader
// finds it: its texts, its buttons, and whether every text is shown whole.

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace kvizor::testing {

// The texts of the box's labels, a line each.
QString shownText(QWidget* dialog);

// Every name and description in the accessibility tree below `dialog`: what the
// AT-SPI bridge hands a screen reader.
QString accessibleTexts(QWidget* dialog);

QStringList buttonCaptions(QWidget* dialog);
QPushButton* defaultButton(QWidget* dialog);

// Every text the box shows is shown whole: each label as tall as its text needs at
// its width, each button as big as its caption needs with a letter's room on each side
// of it, and all of them inside the box. A failure is a failed check of the running test.
void expectEveryTextWhole(QDialog* dialog);

}  // namespace kvizor::testing
