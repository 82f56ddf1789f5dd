#include "ui/application_title.h"
#include "ui/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString programPath =
        argc > 0 && argv[0][0] != '\0' ? QString::fromLocal8Bit(argv[0]) : QApplication::applicationFilePath();
    TKvizor window(kvizor::applicationTitle(programPath));
    Kvizor = &window;
    window.open();
    return QApplication::exec();
}
