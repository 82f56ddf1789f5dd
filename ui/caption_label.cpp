// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/caption_label.h"

#include "ui/screen_reader.h"
#include "ui/window_layout.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace kvizor {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setBackgroundRole(paletteRole(labelBackground));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(captionSize(QString()));
}

void CaptionLabel::setCaption(const QString& caption)
{
    setText(caption);
    updateAccessibleName();
    resize(captionSize(caption));
}

void CaptionLabel::setSpokenRole(const QString& role)
{
    spokenRole_ = role;
    updateAccessibleName();
}

void CaptionLabel::updateAccessibleName()
{
    // The name, not the description, because the name is what a screen reader reads out.
    setAccessibleName(spokenLabel(spokenRole_, text()));
}

QSize CaptionLabel::captionSize(const QString& caption) const
{
    // Rounded to the nearest pixel, not up: one blank of the 21-pixel italic is then
    // 5 x 23, as the layout was drawn.
    return QFontMetricsF(font()).size(textFlags, caption.isEmpty() ? QStringLiteral(" ") : caption).toSize();
}

void CaptionLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) resize(captionSize(text()));
    QLabel::changeEvent(event);
}

void CaptionLabel::paintEvent(QPaintEvent*)
{
    // QLabel would turn "&" into an access-key mark once it had a buddy and
    // would squeeze tabs to blanks; this draws exactly what was measured.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), textFlags, text());
}

}  // namespace kvizor
