// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frames.h"

#include "ui/window_layout.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace kvizor {
namespace {

void makeDecoration(QWidget* widget)
{
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Draws a frame's one-pixel lines on whole device pixels. At a fractional scale a
// layout pixel covers one device pixel and part of the next, so a line drawn as it
// is would come out one or two pixels wide, or not at all where the widget's edge is
// rounded away. Here each line starts on the device pixel where its first layout
// pixel starts and is as wide as the scale, rounded; at a whole scale that is the
// layout pixel itself.
class DevicePixels {
public:
    explicit DevicePixels(QPainter& painter)
        : painter_(painter),
          toDevice_(painter.deviceTransform()),
          fromDevice_(toDevice_.inverted()),
          width_(std::max(1, qRound(toDevice_.m22())))
    {
    }

    // The layout pixels from `first` to `last`, both included, in a row or a column.
    void line(QPoint first, QPoint last, const QColor& colour)
    {
        const QPointF start = toDevice_.map(QPointF(first));
        const QPointF end = toDevice_.map(QPointF(last));
        const QRectF device(QPointF(qRound(start.x()), qRound(start.y())),
                            QPointF(qRound(end.x()) + width_, qRound(end.y()) + width_));
        painter_.fillRect(fromDevice_.mapRect(device), colour);
    }

private:
    QPainter& painter_;
    QTransform toDevice_;
    QTransform fromDevice_;
    int width_;
};

}  // namespace

Bevel::Bevel(QWidget* parent) : QWidget(parent) { makeDecoration(this); }

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DevicePixels pixels(painter);
    const int right = width() - 1;
    const int bottom = height() - 1;
    const QColor shadow = colourIn(palette(), bevelShadow);
    pixels.line({0, 0}, {right - 1, 0}, shadow);
    pixels.line({0, 0}, {0, bottom - 1}, shadow);
    const QColor highlight = colourIn(palette(), bevelHighlight);
    pixels.line({right, 0}, {right, bottom}, highlight);
    pixels.line({0, bottom}, {right, bottom}, highlight);
}

Shape::Shape(QWidget* parent) : QWidget(parent) { makeDecoration(this); }

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colourIn(palette(), shapeFill));
    DevicePixels pixels(painter);
    const int right = width() - 1;
    const int bottom = height() - 1;
    const QColor outline = toQt(shapeOutline);
    pixels.line({0, 0}, {right, 0}, outline);
    pixels.line({0, bottom}, {right, bottom}, outline);
    pixels.line({0, 0}, {0, bottom}, outline);
    pixels.line({right, 0}, {right, bottom}, outline);
}

}  // namespace kvizor
