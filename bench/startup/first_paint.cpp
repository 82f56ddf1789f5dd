// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// first-paint: starts a program on the X display and reports, in milliseconds from
// its launch, when its first top-level window was mapped and when something was
// first drawn into it, then ends it and reports its peak resident size.
//
//   first-paint [--settle MS] PROGRAM [ARGUMENT...]
//   -> map_ms=19.4 paint_ms=25.1 peak_rss_kib=28120 cpu_ms=21.3
//
// The X server tells of the map (MapNotify on the root window, there being no
// window manager) and of the drawing (a DAMAGE report on the mapped window). The
// damage is watched from the window's creation on: a watch begun after the map
// reports the whole window at once, drawn or not. The
// program is ended with SIGTERM `--settle` ms (default 200) after its first paint;
// its peak RSS and the processor time it used in all (user and system, which
// scheduling on a busy machine disturbs less than the times) are the kernel's
// (wait4). Exit status 0 when the map and the paint were seen.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void die(const char* what)
{
    std::fprintf(stderr, "first-paint: %s\n", what);
    std::exit(2);
}

struct Free {
    void operator()(void* pointer) const { std::free(pointer); }
};

// The next event, or none once `deadline` has passed.
std::unique_ptr<xcb_generic_event_t, Free> nextEvent(xcb_connection_t* connection, Clock::time_point deadline)
{
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection)) return {event, {}};
        if (xcb_connection_has_error(connection)) die("the X connection broke");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return nullptr;
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        ::poll(&descriptor, 1, static_cast<int>(left));
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    int settleMs = 200;
    int first = 1;
    if (argc > 2 && std::string_view(argv[1]) == "--settle") {
        settleMs = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) die("usage: first-paint [--settle MS] PROGRAM [ARGUMENT...]");

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) die("cannot open the display");
    const xcb_setup_t* setup = xcb_get_setup(connection);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) die("the X server has no DAMAGE extension");
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootEvents);
    xcb_flush(connection);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));  // settled

    const Clock::time_point launch = Clock::now();
    const pid_t child = ::fork();
    if (child < 0) die("cannot fork");
    if (child == 0) {
        ::execvp(argv[first], argv + first);
        std::perror(argv[first]);
        ::_exit(127);
    }

    double mapMs = -1;
    double paintMs = -1;
    xcb_window_t mapped = XCB_NONE;
    const Clock::time_point deadline = launch + std::chrono::seconds(20);
    while (paintMs < 0) {
        auto event = nextEvent(connection, deadline);
        if (!event) break;
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
            if (created->override_redirect) continue;  // a menu or tooltip, not a window
            xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(connection);
        } else if (type == XCB_MAP_NOTIFY && mapped == XCB_NONE) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (map->override_redirect) continue;
            mapMs = millisecondsSince(launch);
            mapped = map->window;
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && mapped != XCB_NONE) {
            const auto* drawn = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
            if (drawn->drawable == mapped) paintMs = millisecondsSince(launch);
        }
    }

    ::usleep(static_cast<useconds_t>(settleMs) * 1000);
    ::kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const auto milliseconds = [](timeval time) { return time.tv_sec * 1000.0 + time.tv_usec / 1000.0; };
    std::printf("map_ms=%.2f paint_ms=%.2f peak_rss_kib=%ld cpu_ms=%.2f\n", mapMs, paintMs, usage.ru_maxrss,
                milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime));
    xcb_disconnect(connection);
    return mapMs >= 0 && paintMs >= 0 ? 0 : 1;
}
