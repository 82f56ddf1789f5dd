// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture.h"

#include <QPainter>
#include <QResource>
#include <QtEndian>

#include <utility>

namespace kvizor {

QImage decodedPicture(const QString& path, QSize size)
{
    const QResource resource(path);
    const qsizetype bytesPerLine = qsizetype{size.width()} * 4;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != bytesPerLine * size.height()) {
        return {};
    }
    // The resource lives as long as the program: the image points into it.
    const QImage bytes(resource.data(), size.width(), size.height(), bytesPerLine,
                       QSysInfo::ByteOrder == QSysInfo::LittleEndian ? QImage::Format_RGB32 : QImage::Format_RGBX8888);
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? bytes : bytes.rgbSwapped();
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
    painter.drawImage(shownAt_, shown_);
}

}  // namespace kvizor
