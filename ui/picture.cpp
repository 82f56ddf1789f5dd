// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture.h"

#include <QPainter>
#include <QResource>
#include <QSysInfo>

#include <utility>

namespace kvizor {

QImage decodedPicture(const QString& path, QSize size, QImage::Format format)
{
    const QResource resource(path);
    const qsizetype bytesPerLine = qsizetype{size.width()} * 4;
    // QImage does not check the length of a buffer it is given, so a resource that is compressed
    // or not exactly width x 4 x height bytes is turned away here; a shorter one would be read
    // past its end.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != bytesPerLine * size.height()) {
        return {};
    }
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        return QImage(resource.data(), size.width(), size.height(), bytesPerLine, format);
    }
    // On a big-endian machine the bytes read red-first once red and blue change places.
    const bool alpha = format == QImage::Format_ARGB32;
    // The swap makes new pixels, so this image has its own memory instead of pointing into the
    // resource.
    return QImage(resource.data(), size.width(), size.height(), bytesPerLine,
                  alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888)
        .rgbSwapped()
        .convertToFormat(format);
}

Picture::Picture(QWidget* parent, QImage shown, QPoint shownAt)
    : QWidget(parent), shown_(std::move(shown)), shownAt_(shownAt)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // For the form's box at (-64, -128) the offset is (64, 128), which puts the region's corner on
    // the form's own.
    painter.drawImage(shownAt_, shown_);
}

}  // namespace kvizor
