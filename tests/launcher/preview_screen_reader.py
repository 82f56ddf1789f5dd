# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds the window where a person decides how a list is read over AT-SPI, as a
screen reader does: each choice (a combo box, whose own name is its current item)
labelled by its label, the table of pairs and the buttons named. Then presses Escape
with xdotool, which goes on to the report, and Return, which closes it. The texts are the Slovak ones.

Run with Debian's /usr/bin/python3, which has the pyatspi module. Exits 0 when
every check passed.
"""

import subprocess
import sys
import time

import pyatspi

labels = [
    "Kódovanie:",
    "Oddeľovač:",
    "Anglický stĺpec:",
    "Slovenský stĺpec:",
    "Prvý riadok je hlavička:",
    "Značky na vypustenie:",
    "Tabuľkový hárok:",
]
table_name = "Dvojice, ako sa ich kvíz opýta"
buttons = ["Použiť tieto voľby", "Zrušiť"]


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


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for index in range(relation.getNTargets()):
                names.append(relation.getTarget(index).name)
    return names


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
    for _ in range(100):
        nodes = everything_below(dialog, [])
        choices = [node for node in nodes if node.getRole() == pyatspi.ROLE_COMBO_BOX]
        if len(choices) >= len(labels):
            break
        time.sleep(0.1)
    heard = sorted(name for choice in choices for name in labelled_by(choice))
    print("the choices are labelled:", " | ".join(heard), flush=True)
    for label in labels:
        if heard.count(label) != 1:
            failures.append("no one choice labelled " + label)
    unlabelled = [choice.name for choice in choices if not labelled_by(choice)]
    if unlabelled:
        failures.append("choices without a label: " + repr(unlabelled))
    tables = [node for node in nodes if node.getRole() == pyatspi.ROLE_TABLE]
    if [table.name for table in tables] != [table_name]:
        failures.append("the table of pairs is named " + repr([table.name for table in tables]))
    pushed = [node.name for node in nodes if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    for button in buttons:
        if button not in pushed:
            failures.append("no button " + button + ": " + repr(pushed))

    subprocess.run(["xdotool", "key", "--clearmodifiers", "Escape"], check=True)
    # The report follows, a dialog without choices: Return closes it.
    report = None
    for _ in range(100):
        candidate = launcher_dialog()
        if candidate is not None and not any(node.getRole() == pyatspi.ROLE_COMBO_BOX
                                             for node in everything_below(candidate, [])):
            report = candidate
            break
        time.sleep(0.1)
    if report is None:
        failures.append("no report after the choices were cancelled")
    else:
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "Return"], check=True)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


sys.exit(main())
