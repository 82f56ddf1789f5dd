# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens to the running program over AT-SPI as a screen reader does, presses its
keys with xdotool, and checks what a blind user hears and finds in the window.

What counts as heard follows what Orca 43 presents of such events:
- a notification that comes into view (object:state-changed:showing, 1): its name
  (Orca 43 says "notification" and the name);
- the object that takes the focus: its name, then its description;
- a new name or description of the focused object, when the event carries the new
  text (Qt 6.4 sends a reference to the object instead, which Orca cannot speak).
Typing echo is left out.

Run with Debian's /usr/bin/python3, which has the pyatspi module; DISPLAY and the
session bus are the test's. Exits 0 when every check passed.
"""

import subprocess
import sys

import pyatspi
from gi.repository import GLib

heard = []
failures = []
# The object that last took the focus, as the events said: its role and place.
focus = {"where": None}
step_timeout_ms = 20000


def say(text):
    if text:
        heard.append(text)
        print("heard:", text, flush=True)


def on_event(event):
    try:
        source = event.source
        app = source.getApplication()
        if app is None or app.name != "kvizor":
            return
        role = source.getRole()
        if event.type.startswith("object:state-changed:showing"):
            if event.detail1 and role == pyatspi.ROLE_NOTIFICATION:
                say(source.name)
        elif event.type.startswith("object:state-changed:focused"):
            if event.detail1:
                focus["where"] = (role, source.getIndexInParent())
                say(source.name)
                say(source.description)
        elif event.type.startswith("object:property-change:accessible-"):
            if isinstance(event.any_data, str) and (role, source.getIndexInParent()) == focus["where"]:
                say(event.any_data)
    except Exception as error:  # an object gone by the time we look
        print("unreadable event:", event.type, error, flush=True)


def kvizor_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "kvizor":
            return app
    return None


def find(root, predicate):
    if predicate(root):
        return root
    for index in range(root.childCount):
        child = root.getChildAtIndex(index)
        if child is not None:
            found = find(child, predicate)
            if found is not None:
                return found
    return None


def the_form():
    app = kvizor_app()
    return app and find(app, lambda o: o.getRole() == pyatspi.ROLE_FILLER and o.name == "Kvíz")


def form_children():
    form = the_form()
    return [form.getChildAtIndex(i) for i in range(form.childCount)] if form else []


def names_of(role):
    return [c.name for c in form_children() if c.getRole() == role]


def check(condition, what):
    print(("ok:   " if condition else "FAIL: ") + what, flush=True)
    if not condition:
        failures.append(what)


def where(obj):
    return (obj.getRole(), obj.getIndexInParent())


def focused():
    """The control of the form that has the focus, found by its place in the form."""
    children = form_children()
    if focus["where"] is None:
        # The focus the window opened with came before this listener did.
        return next((c for c in children if c.getState().contains(pyatspi.STATE_FOCUSED)), None)
    return next((c for c in children if where(c) == focus["where"]), None)


def control(role, number):
    """The number-th control of the role in the form, counted from 0."""
    return [c for c in form_children() if c.getRole() == role][number]


def focus_on(role, number):
    return lambda: focused() is not None and where(focused()) == where(control(role, number))


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def label_named(prefix):
    return next((name for name in names_of(pyatspi.ROLE_LABEL) if name.startswith(prefix)), None)


# Each step is a generator that yields a condition to wait for (with what it waits
# for); the loop below resumes it once the condition holds, or fails on time.
def steps():
    yield (lambda: the_form() is not None, "the window in the accessibility tree")
    yield (focus_on(pyatspi.ROLE_PUSH_BUTTON, 0), "the focus on Button1")

    roles = {c.getRoleName() for c in form_children()}
    check(roles <= {"label", "push button", "text", "notification"},
          "the form shows no picture, bevel or shape to a screen reader (roles: %s)" % sorted(roles))
    labels = names_of(pyatspi.ROLE_LABEL)
    for name in ["Číslo otázky: 1", "Správne odpovede: 0", "Chybné odpovede: 0", "Úspešnosť: 100 %",
                 "Chybovosť: 0 %", "Napíš preklad:", "Smer prekladu: Anglicky - Slovensky"]:
        check(name in labels, "a label named %r (labels: %s)" % (name, labels))
    box = control(pyatspi.ROLE_TEXT, 0)
    check(box.name == "Napíš preklad:", "the answer box named by its label (%r)" % box.name)
    labelled_by = [relation.getTarget(i).name for relation in box.getRelationSet()
                   if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                   for i in range(relation.getNTargets())]
    check(labelled_by == ["Napíš preklad:"], "the answer box labelled by the prompt (%s)" % labelled_by)
    buttons = names_of(pyatspi.ROLE_PUSH_BUTTON)
    for caption in ["Anglicky >>", "Slovensky >>"]:
        check(any(caption in name for name in buttons), "a button whose name holds %r (%s)" % (caption, buttons))

    # A draw by Space on the focused Button1: the question is spoken.
    del heard[:]
    key("space")
    yield (lambda: "Otázka: cat" in heard, "the question spoken after a draw")
    check(label_named("Otázka") == "Otázka: cat", "the question line named 'Otázka: cat'")

    # A wrong answer, typed in the answer box and checked with Button2.
    key("Tab", "Tab")
    yield (focus_on(pyatspi.ROLE_TEXT, 0), "the focus in the answer box")
    type_text("macka")
    key("Tab", "Tab")
    yield (focus_on(pyatspi.ROLE_PUSH_BUTTON, 1), "the focus on Button2")
    del heard[:]
    key("space")
    yield (lambda: "Nesprávne, správne je mačka" in heard, "the result of a wrong answer spoken")
    check(label_named("Chybné odpovede") == "Chybné odpovede: 1", "the wrong-answer count named anew")

    # The next question, answered right.
    key("Left")
    yield (focus_on(pyatspi.ROLE_PUSH_BUTTON, 0), "the focus back on Button1")
    del heard[:]
    key("space")
    yield (lambda: "Otázka: cat" in heard, "the next question spoken")
    key("Tab", "Tab")
    yield (focus_on(pyatspi.ROLE_TEXT, 0), "the focus in the answer box again")
    # A letter beyond ASCII, put in as text: xdotool types one by remapping a key,
    # which a busy machine can race.
    control(pyatspi.ROLE_TEXT, 0).queryEditableText().setTextContents("mačka")
    yield (lambda: control(pyatspi.ROLE_TEXT, 0).queryText().getText(0, -1) == "mačka", "the answer in the box")
    key("Tab", "Tab")
    yield (focus_on(pyatspi.ROLE_PUSH_BUTTON, 1), "the focus on Button2 again")
    del heard[:]
    key("space")
    yield (lambda: "Správne" in heard, "the result of a right answer spoken")
    check(label_named("Správne odpovede") == "Správne odpovede: 1", "the right-answer count named 'Správne odpovede: 1'")

    # The menu's commands change captions away from the focus: each is said. Each
    # command's key waits until its menu is open and its first item has the focus: on
    # a busy machine a key pressed at once can come before the menu takes the keyboard.
    del heard[:]
    key("alt+p")
    yield (lambda: "Zo slovenčiny" in heard, "the menu Preklad open on 'Zo slovenčiny'")
    key("z")
    yield (lambda: "Smer prekladu: Slovensky - Anglicky. Začína sa znovu" in heard,
           "the new direction and the start again spoken after 'Zo slovenčiny'")
    del heard[:]
    key("alt+t")
    yield (lambda: "Začni znovu" in heard, "the menu Test open on 'Začni znovu'")
    key("z")
    yield (lambda: "Začína sa znovu" in heard, "the start again spoken after 'Začni znovu'")


def run():
    script = steps()
    state = {"waiting": None, "waited": 0}

    def advance():
        try:
            state["waiting"] = next(script)
            state["waited"] = 0
        except StopIteration:
            pyatspi.Registry.stop()

    def tick():
        condition, what = state["waiting"]
        try:
            held = condition()
        except Exception:  # the tree is still being built
            held = False
        if held:
            print("ok:   " + what, flush=True)
            advance()
            return True
        state["waited"] += 100
        if state["waited"] > step_timeout_ms:
            failures.append("timed out waiting for " + what)
            print("FAIL: timed out waiting for %s; heard %s" % (what, heard), flush=True)
            pyatspi.Registry.stop()
            return False
        return True

    pyatspi.Registry.registerEventListener(
        on_event, "object:state-changed:showing", "object:state-changed:focused",
        "object:property-change:accessible-name", "object:property-change:accessible-description")
    advance()
    GLib.timeout_add(100, tick)
    pyatspi.Registry.start()


run()
sys.exit(1 if failures else 0)
