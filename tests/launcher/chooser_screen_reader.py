# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds the launcher's chooser over AT-SPI as a screen reader does: the dialog, its
list of lists with their rows in order (practised last first), every button by the
name a screen reader says, and where the focus is when it opens. Then presses Down
and Return with xdotool, as a person moving to the second list and starting it. The
texts are the Slovak ones.

Run with Debian's /usr/bin/python3, which has the pyatspi module. Exits 0 when
every check passed.
"""

import subprocess
import sys
import time

import pyatspi

list_name = "Vaše zoznamy"
rows = [["zvierata", "3"], ["Ukážkové slovíčka", "111"], ["farby", "1"]]
never = "zatiaľ nie"
buttons = ["Otvoriť zoznam…", "Ukázať v priečinku", "Upraviť zoznam", "Odstrániť", "Tlačiť…", "Začať", "Zavrieť"]
hint = "upravte svoj vlastný súbor"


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


def table_rows(table):
    """The rows' texts as the table interface gives them, the header left out."""
    cells = table.queryTable()
    return [[cells.getAccessibleAt(row, column).name for column in range(cells.nColumns)]
            for row in range(cells.nRows)]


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
    table = None
    focused = None
    for _ in range(100):
        nodes = everything_below(dialog, [])
        tables = [node for node in nodes if node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE)]
        table = tables[0] if tables else None
        focused = [node for node in nodes if node.getState().contains(pyatspi.STATE_FOCUSED)]
        if table is not None and focused:
            break
        time.sleep(0.1)
    named = {node.name for node in nodes if node.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    print("the chooser's buttons:", " | ".join(sorted(named)), flush=True)
    for button in buttons:
        if button not in named:
            failures.append("no button a screen reader calls " + button)
    if any(not node.name for node in nodes if node.getRole() == pyatspi.ROLE_PUSH_BUTTON):
        failures.append("a button without a name")
    if not any(hint in (node.name or "") for node in nodes if node.getRole() == pyatspi.ROLE_LABEL):
        failures.append("no label says to edit one's own file")

    if table is None:
        failures.append("no table of lists")
    else:
        if table.name != list_name:
            failures.append("the table of lists is called \"" + table.name + "\", not " + list_name)
        shown = table_rows(table)
        print("the lists:", shown, flush=True)
        if [row[:2] for row in shown] != rows:
            failures.append("the lists are not in the order practised: " + repr(shown))
        elif shown[2][2] != never or shown[0][2] == never:
            failures.append("when each was last practised is not said: " + repr(shown))
        # The focus is in the table, on the list practised last.
        inside = [node for node in focused if node != dialog]
        if not any(node == table or node.name == rows[0][0] for node in inside):
            failures.append("the focus is not on the list: " + repr([(n.getRoleName(), n.name) for n in inside]))

    subprocess.run(["xdotool", "key", "--clearmodifiers", "Down"], check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "Return"], check=True)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


sys.exit(main())
