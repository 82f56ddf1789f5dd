// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps a top-level window's outer size, frame and title bar included, at the
// layout's measure. The frame is the desktop's and is known late: an X11 window
// manager reports it (_NET_FRAME_EXTENTS) only after it has framed the mapped
// window, and may report it again; so the size is fitted on every report, and once
// after the window shows for desktops that know the frame at once. A desktop that
// reports no frame leaves the window at the size it was given.

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QSize>

class QWidget;

namespace kvizor {

class OuterSizeKeeper final : public QObject, public QAbstractNativeEventFilter {
public:
    // Watches `window`, which must already be shown; owned by it.
    OuterSizeKeeper(QWidget* window, QSize outerSize);
    ~OuterSizeKeeper() override;
    OuterSizeKeeper(const OuterSizeKeeper&) = delete;
    OuterSizeKeeper& operator=(const OuterSizeKeeper&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // Gives the window the size that its current frame makes the outer size, if the
    // frame is not the one last fitted; a maximised, minimised or full-screen window
    // keeps the size the desktop gave it.
    void fit();

    QWidget* window_;
    QSize outerSize_;
    QMargins fittedFrame_;
};

}  // namespace kvizor
