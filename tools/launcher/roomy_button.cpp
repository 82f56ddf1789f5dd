// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/roomy_button.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace kvizor {

QPushButton* roomy(QPushButton* button)
{
    const QFontMetrics metrics = button->fontMetrics();
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int caption = metrics.size(Qt::TextShowMnemonic, button->text()).width();
    button->setMinimumWidth(std::max(button->sizeHint().width(), caption + 2 * (metrics.averageCharWidth() + frame)));
    return button;
}

}  // namespace kvizor
