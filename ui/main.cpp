// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform_start/platform_start.h"
#include "ui/application_title.h"
#include "ui/main_window.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
    kvizor::preventSessionBusLaunch();
    std::optional<kvizor::PlatformStartWatch> startWatch(std::in_place, argc > 0 ? argv[0] : nullptr);
    // Qt's X11 painting through shared memory needs a new file descriptor for every
    // window it paints: at the descriptor limit the failure box of "Too many open
    // files" would never be painted, and the program would hang waiting for the X
    // server. Painting through the X connection needs none, and a window this small
    // paints as fast that way.
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    startWatch.reset();
    // The desktop ties the window to its menu entry by its name: the Wayland app_id
    // is the entry's name; on X11 the entry's StartupWMClass names the WM_CLASS,
    // which is the program's file name.
    QGuiApplication::setDesktopFileName(QStringLiteral("sk.kvizor.Kvizor"));
    const QString programPath =
        argc > 0 && argv[0][0] != '\0' ? QString::fromLocal8Bit(argv[0]) : QApplication::applicationFilePath();
    TKvizor window(kvizor::applicationTitle(programPath));
    Kvizor = &window;
    window.open();
    return QApplication::exec();
}
