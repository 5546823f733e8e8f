# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
"""What every pyatspi client of these tests needs: failing with a message,
letting the bus's events in, waiting on a condition, and finding the
program's windows and controls by role and name (never from a cache)."""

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
