# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's questions during a failed turn's pause are answered.

Started by atspi.sh inside a D-Bus session with the accessibility bus, on
X11 or on Wayland (the program under a weston nested in the X server, the
keys typed into it): opens the game window and deals with the keys, opens
boxes by their press actions until a failed turn, and while its pause runs
asks for the name of the second box again and again. Each answer must come
within 200 ms and still name the open face (so it was given during the
pause, not after it).

    pausequery.py PROGRAM OUTPUT_DIR
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi

import atspiclient
from atspiclient import app_of, board_boxes, descendants, fail, frame, name, press

program, out = sys.argv[1], sys.argv[2]
wayland = os.environ.get("QT_QPA_PLATFORM") == "wayland"
pyatspi.setTimeout(5000, 60000)
LIMIT_MS = 200


def wait_for(what, test, seconds=30):
    return atspiclient.wait_for(what, test, seconds, step=0.02)


def type_key(title, key, window):
    """The player types a key into the window with that title, once it is
    the active one (on Wayland, once it has the keyboard)."""
    def active():
        window.clear_cache()
        return window.getState().contains(pyatspi.STATE_ACTIVE)
    if wayland:
        wait_for(f"the window {title} to be active", active)
    else:
        def x_window():
            ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                                 capture_output=True, text=True).stdout.split()
            return ids[-1] if ids else None
        wid = wait_for("the X window " + title, x_window)
        subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True)
    # On Wayland the key goes to the compositor's window, and from there to
    # the window that has the keyboard: the one shown last.
    subprocess.run(["xdotool", "key", key], check=True)


game = subprocess.Popen([program])
try:
    app = wait_for("the program on the accessibility bus", lambda: app_of(game.pid))
    title = wait_for("the title window", lambda: frame(app, "Mnemora"))
    type_key("^Mnemora$", "F1", title)
    window = wait_for("the game window", lambda: frame(app, "Mnemora - Small"))
    # A key typed as the window becomes active can still reach the
    # compositor before its keyboard focus has moved (seen on a loaded
    # machine): F1 again, until a deal shows (another F1 only deals anew).
    boxes = None
    for _ in range(6):
        type_key("^Mnemora - Small$", "F1", window)
        deadline = time.monotonic() + 10
        while not boxes and time.monotonic() < deadline:
            atspiclient.pump()
            boxes = board_boxes(window)
            time.sleep(0.05)
        if boxes:
            break
    if not boxes:
        fail("no deal in the game window after F1 six times: no 30 boxes named Box 1 to Box 30")
    # Every question goes to the program: nothing is answered from a cache.
    app.set_cache_mask(Atspi.Cache.NONE)

    def face(n):
        m = re.fullmatch(rf"Box {n}: (\d+)", name(boxes[n]))
        return int(m.group(1)) if m else None

    # Turns of two boxes never opened, until one fails.
    closed = list(range(1, 31))
    while True:
        if len(closed) < 2:
            fail("no failed turn in the whole game")
        a, b = closed[0], closed[1]
        press(boxes[a])
        first = wait_for(f"Box {a} to open", lambda: face(a))
        press(boxes[b])
        second = wait_for(f"Box {b} to open", lambda: face(b))
        if second == first:
            closed = closed[2:]
            continue
        # The pause has begun: Box b is open only during it. Ask again and
        # again until it has closed.
        answers = []
        while True:
            start = time.monotonic()
            said = name(boxes[b])
            took = (time.monotonic() - start) * 1000
            if said != f"Box {b}: {second}":
                break
            answers.append(took)
        if not answers:
            fail(f"Box {b} had closed before the first question")
        slow = [t for t in answers if t > LIMIT_MS]
        print(f"{len(answers)} questions during the pause, answered in "
              f"{min(answers):.1f} to {max(answers):.1f} ms (median "
              f"{sorted(answers)[len(answers) // 2]:.1f} ms)")
        if slow:
            fail(f"{len(slow)} of {len(answers)} answers during the pause took more than "
                 f"{LIMIT_MS} ms: {', '.join(f'{t:.0f}' for t in slow)}")
        if len(answers) < 3:
            fail(f"only {len(answers)} answers during a pause of 1500 ms")
        break
finally:
    game.terminate()
    game.wait()
