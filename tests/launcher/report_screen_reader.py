# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds the launcher's report over AT-SPI as a screen reader does: the dialog, the
texts of its labels, and the button that has the focus, which Orca speaks when the
dialog opens. Then presses Return with xdotool. The texts are the Slovak ones.

Run with Debian's /usr/bin/python3, which has the pyatspi module. Exits 0 when
every check passed.
"""

import subprocess
import sys
import time

import pyatspi

expected = [
    "Zoznam zvierata.csv je pripravený na precvičovanie",
    "Na precvičovanie: 2 dvojice",
    "S upraveným slovom: 0 dvojíc",
    "Vynechané: 1 dvojica",
]
focused_button = "Začať precvičovanie"
details_button = "Podrobnosti"


def launcher_dialog():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is None or app.name != "kvizor-launcher":
            continue
        for window in range(app.childCount):
            child = app.getChildAtIndex(window)
            if child is not None and child.getRole() == pyatspi.ROLE_DIALOG:
                return child
    return None


def everything_below(node, found):
    found.append(node)
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            everything_below(child, found)
    return found


def main():
    dialog = None
    for _ in range(300):
        dialog = launcher_dialog()
        if dialog is not None:
            break
        time.sleep(0.1)
    if dialog is None:
        print("no dialog of kvizor-launcher on the accessibility bus", file=sys.stderr)
        return 1

    failures = []
    focused = None
    for _ in range(100):
        nodes = everything_below(dialog, [])
        heard = "\n".join(filter(None, [node.name for node in nodes] + [dialog.description]))
        # The object with the focus: the one without a focused child (Qt marks the
        # panel that holds the focused button as focused too).
        focused_nodes = [node for node in nodes if node.getState().contains(pyatspi.STATE_FOCUSED)]
        focused = next((node for node in focused_nodes
                        if not any(node.getChildAtIndex(i) in focused_nodes for i in range(node.childCount))), None)
        if focused is not None and all(text in heard for text in expected):
            break
        time.sleep(0.1)
    print("the dialog says:", heard.replace("\n", " | "), flush=True)
    for text in expected:
        if text not in heard:
            failures.append("not found by a screen reader: " + text)
    if focused is None or focused.getRole() != pyatspi.ROLE_PUSH_BUTTON or focused.name != focused_button:
        failures.append("the focus is not on the button " + focused_button + ": "
                        + ("nothing" if focused is None else focused.getRoleName() + " " + focused.name))
    # The body is read once: it is its label's, and not the dialog's description too.
    for text in expected[1:]:
        if heard.count(text) > 1:
            failures.append("a screen reader hears this more than once: " + text)

    # Details: a button that opens and shuts (expandable), never a check box.
    details = [node for node in nodes if node.name == details_button]
    if len(details) != 1:
        failures.append("no one control named " + details_button + ": " + repr([n.getRoleName() for n in details]))
    else:
        button = details[0]
        state = button.getState()
        if button.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            failures.append(details_button + " is told as a " + button.getRoleName() + ", not a push button")
        if not state.contains(pyatspi.STATE_EXPANDABLE) or state.contains(pyatspi.STATE_EXPANDED):
            failures.append(details_button + " is not told as a button that opens, shut")
        else:
            button.queryAction().doAction(0)
            for _ in range(50):
                if button.getState().contains(pyatspi.STATE_EXPANDED):
                    break
                time.sleep(0.1)
            if not button.getState().contains(pyatspi.STATE_EXPANDED):
                failures.append(details_button + " pressed is not told as open")

    subprocess.run(["xdotool", "key", "--clearmodifiers", "Return"], check=True)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


sys.exit(main())
