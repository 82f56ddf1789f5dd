// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What main() sees to before and while Qt starts its platform: no session bus
// launched for the program alone, and a plain message when there is no display.

namespace kvizor {

// Where the environment names no session bus (no DBUS_SESSION_BUS_ADDRESS and no
// $XDG_RUNTIME_DIR/bus), libdbus would launch one for the X display on Qt's first
// use of D-Bus (dbus-launch --autolaunch), and that daemon outlives the program.
// A screen reader needs a session bus, so where there is none there is none to
// serve: this tells libdbus so, before Qt starts. Call it first in main().
void preventSessionBusLaunch();

// While it lives, Qt's start-up is watched: should the platform fail to start,
// which on a desktop means no display could be opened, the program prints one line
// saying so, "PROGRAM: no display could be opened (DISPLAY=:1)", and ends with
// status 1, instead of Qt's advice to reinstall and an abort. What Qt reported on
// the way is passed on as usual once the platform has started.
class PlatformStartWatch {
public:
    explicit PlatformStartWatch(const char* programPath);
    ~PlatformStartWatch();
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;
};

}  // namespace kvizor
