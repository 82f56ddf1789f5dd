// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/application_title.h"
#include "windows/dialog_keys.h"
#include "windows/main_window.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    kvizor::windows::MainWindow::registerClasses(instance);
    kvizor::windows::MainWindow window(instance, kvizor::windows::ownApplicationTitle());
    window.open(showCommand);
    return kvizor::windows::runMessageLoop(window);
}
