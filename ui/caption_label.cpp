// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/caption_label.h"

#include "ui/code_page.h"
#include "ui/screen_reader.h"
#include "ui/window_layout.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <utility>

namespace kvizor {

QString cutCaption(QString caption)
{
    if (caption.size() > longestShownCaption) {
        caption.truncate(longestShownCaption - 1);
        caption.append(u'\u2026');
    }
    return caption;
}

QString captionFromCp1250(std::string_view leading, std::string_view text)
{
    // One character more than is shown, so that the cut sees the text is longer.
    const auto room = static_cast<std::size_t>(longestShownCaption) + 1;
    leading = leading.substr(0, room);
    text = text.substr(0, room - leading.size());
    QString caption;
    appendFromCp1250(caption, leading);
    appendFromCp1250(caption, text);
    return cutCaption(std::move(caption));
}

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
    setText(cutCaption(caption));
    updateAccessibleName();
    resize(captionSize(text()));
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
