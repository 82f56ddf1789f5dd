#include "ui/application_title.h"
#include "ui/main_window.h"
#include "ui/platform_start.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
    kvizor::launchNoSessionBus();
    std::optional<kvizor::PlatformStartWatch> startWatch(std::in_place, argc > 0 ? argv[0] : nullptr);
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
