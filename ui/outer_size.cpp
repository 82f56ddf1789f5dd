// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/outer_size.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace kvizor {

OuterSizeKeeper::OuterSizeKeeper(QWidget* window, QSize outerSize)
    : QObject(window), window_(window), outerSize_(outerSize)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
    QTimer::singleShot(0, this, &OuterSizeKeeper::fit);
}

OuterSizeKeeper::~OuterSizeKeeper() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool OuterSizeKeeper::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    const QWindow* handle = window_->windowHandle();
    // Any property of the window may be the frame's; Qt reads the frame anew only
    // when its property has changed, after this filter, so the fit waits its turn.
    if (handle && change->window == handle->winId()) {
        QMetaObject::invokeMethod(this, &OuterSizeKeeper::fit, Qt::QueuedConnection);
    }
    return false;
}

void OuterSizeKeeper::fit()
{
    const QWindow* handle = window_->windowHandle();
    if (!handle || window_->windowState() != Qt::WindowNoState) return;
    const QMargins frame = handle->frameMargins();
    if (frame == fittedFrame_) return;
    fittedFrame_ = frame;
    window_->resize(outerSize_.shrunkBy(frame));
}

}  // namespace kvizor
