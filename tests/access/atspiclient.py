# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
"""What every pyatspi client of these tests needs: failing with a message,
letting the bus's events in, waiting on a condition, and finding the
program's windows and controls by role and name (never from a cache)."""

import re
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, test, seconds=20, step=0.05, detail=lambda: ""):
    """The first true value of test(), polled with the bus's events let in;
    fails naming `what` (and detail(), if it says anything) after `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        value = test()
        if value:
            return value
        time.sleep(step)
    more = detail()
    fail(f"timed out waiting for {what}" + (f"; {more}" if more else ""))


def name(acc):
    acc.clear_cache()
    return acc.name


def press(acc):
    """Presses a button through its action, as a screen reader does."""
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click"):
            action.doAction(i)
            return
    fail(f"{name(acc)} has no press action")


def descendants(root, role):
    found = []

    def walk(acc):
        for child in acc:
            if child is None:
                continue
            if child.getRole() == role:
                found.append(child)
            walk(child)

    walk(root)
    return found


def frame(app, title):
    """The shown window of `app` named `title`, or None."""
    for window in app:
        if window is not None and name(window) == title \
                and window.getState().contains(pyatspi.STATE_SHOWING):
            return window
    return None


def board_boxes(window):
    """The game window's 30 shown boxes by number, found by their role and
    their names "Box 1" to "Box 30"; None until all 30 are there."""
    found = {}
    for button in descendants(window, pyatspi.ROLE_PUSH_BUTTON):
        m = re.fullmatch(r"Box (\d+)", name(button))
        if m and button.getState().contains(pyatspi.STATE_SHOWING):
            found[int(m.group(1))] = button
    return found if len(found) == 30 else None


def app_of(pid):
    """The application of process `pid` on the accessibility bus, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None
