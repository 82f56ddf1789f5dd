# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command as a subreaper and reports every process it leaves behind.

Usage: reaping_run.py COMMAND [ARGUMENT...]

A process that the command starts and leaves running when it ends, even one that
has forked twice and left its session (a daemon), becomes a child of this one
instead of init's. After the command ends this waits a moment, names every such
process on standard error, ends it, and exits 1; otherwise it exits with the
command's own status.
"""

import ctypes
import os
import signal
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36


def children():
    me = os.getpid()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            if int(fields[1]) == me:
                with open("/proc/%s/cmdline" % entry, "rb") as cmdline:
                    found.append((int(entry), cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()))
        except (OSError, IndexError, ValueError):
            continue  # gone meanwhile
    return found


libc = ctypes.CDLL(None, use_errno=True)
if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
    sys.exit("reaping_run: prctl: " + os.strerror(ctypes.get_errno()))

status = subprocess.call(sys.argv[1:])
# A daemon may still be on its way out of a fork.
time.sleep(1.0)
left = [(pid, command) for pid, command in children() if command]
for pid, command in left:
    print("reaping_run: left behind: %d %s" % (pid, command), file=sys.stderr, flush=True)
    os.kill(pid, signal.SIGTERM)
for pid, _ in left:
    try:
        os.waitpid(pid, 0)
    except ChildProcessError:
        pass
sys.exit(1 if left else (status if status >= 0 else 128 - status))
