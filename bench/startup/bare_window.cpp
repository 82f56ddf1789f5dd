// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// bare-window: the yardstick of Kvizor's start-up, a Qt 6 QMainWindow with a menu
// bar of two menus and one label, built with the same Qt, shown at the same place
// and size.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.menuBar()->addMenu(QStringLiteral("&Test"))->addAction(QStringLiteral("&Koniec"));
    window.menuBar()->addMenu(QStringLiteral("&Preklad"));
    window.setCentralWidget(new QLabel(QStringLiteral("Anglicky - Slovensky")));
    window.move(200, 107);
    window.resize(449, 264);
    window.show();
    return QApplication::exec();
}
