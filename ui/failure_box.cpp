// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/failure_box.h"

#include <QMessageBox>

namespace kvizor {

void showFailureBox(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    // The default, AutoText, would render a message that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("failureBox"));
    // Blocks in a nested event loop, so the local box outlives its showing.
    box.exec();
}

}  // namespace kvizor
