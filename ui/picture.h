// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The background picture of the form. The window only ever shows one region of the
// 850 x 567 picture (assets/background.png), so what is compiled in is that region,
// decoded ahead (assets/make-assets.sh makes it): the program draws it straight from
// the resource, with no picture to decode at start-up and no copy of it in memory.

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace kvizor {

// The picture decoded ahead in the uncompressed resource `path`: `size` pixels of
// four bytes, blue, green, red and alpha (255 throughout for `format`
// QImage::Format_RGB32, any for QImage::Format_ARGB32); a null image if the resource
// is not such. The image points into the resource, which lives as long as the program.
QImage decodedPicture(const QString& path, QSize size, QImage::Format format);

// A picture box: `shown` drawn with its top-left corner at `shownAt` in the box,
// clipped to the box, the rest of the box left undrawn.
class Picture final : public QWidget {
public:
    Picture(QWidget* parent, QImage shown, QPoint shownAt);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage shown_;
    QPoint shownAt_;
};

}  // namespace kvizor
