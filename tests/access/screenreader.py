# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads and plays Mnemora through AT-SPI, as a screen reader does.

Started by atspi.sh inside a D-Bus session with the accessibility bus, under
an X server: starts the program, finds it on the bus, opens the game window
and deals with the keys a player types, then works only with what the bus
says: the 30 boxes found by their role and names in the board's table, a box
opened by its press action (and seen on the screen), the score bar's values
read back and heard changing, a whole game played to the end message, which
comes as an alert.

    screenreader.py PROGRAM OUTPUT_DIR
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

import atspiclient
from atspiclient import app_of, board_boxes, descendants, fail, frame, name, press

program, out = sys.argv[1], sys.argv[2]
# A call made while the game sleeps through a failed turn's pause is
# answered after it: wait for it, do not give up after the usual 0.8 s.
pyatspi.setTimeout(20000, 60000)


def wait_for(what, test, seconds=20):
    return atspiclient.wait_for(what, test, seconds,
                                detail=lambda: f"the last names heard: {heard[-12:]}")


def x_window(title):
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                         capture_output=True, text=True).stdout.split()
    return ids[-1] if ids else None


def type_key(title, key):
    """The player types a key into the window with that title."""
    wid = wait_for("the X window " + title, lambda: x_window(title))
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True)
    subprocess.run(["xdotool", "key", key], check=True)


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)
    return path


def measure(path, x, y, w, h, fmt):
    return subprocess.run(["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage"]
                          + fmt + ["info:"], capture_output=True, text=True, check=True).stdout


# Announcements heard on the bus: every new name of an object.
heard = []
def on_name(event):
    heard.append(name(event.source))


pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")

env = dict(os.environ)
game = subprocess.Popen([program], env=env)
try:
    app = wait_for("the program on the accessibility bus", lambda: app_of(game.pid), 30)
    title = wait_for("the title window", lambda: frame(app, "Mnemora"))
    pictures = [name(p) for p in descendants(title, pyatspi.ROLE_IMAGE) if
                p.getState().contains(pyatspi.STATE_SHOWING)]
    if pictures != ["Mnemora"]:
        fail(f"the title window shows the pictures {pictures}, expected one named Mnemora")

    # F1 opens the game window, F1 there deals.
    type_key("^Mnemora$", "F1")
    window = wait_for("the game window", lambda: frame(app, "Mnemora - Small"))
    type_key("^Mnemora - Small$", "F1")

    # The 30 boxes, by role and name, in a table of 5 rows and 6 columns.
    boxes = wait_for("30 boxes named Box 1 to Box 30", lambda: board_boxes(window))
    if sorted(boxes) != list(range(1, 31)):
        fail(f"the boxes are named {sorted(boxes)}")
    for n, box in boxes.items():
        if box.description != "closed":
            fail(f"Box {n} is described as '{box.description}', expected 'closed'")
    tables = descendants(window, pyatspi.ROLE_TABLE)
    if len(tables) != 1:
        fail(f"{len(tables)} tables in the game window, expected the board")
    table = tables[0].queryTable()
    if (table.nRows, table.nColumns) != (5, 6):
        fail(f"the board is a table of {table.nRows} rows and {table.nColumns} columns")
    for r in range(5):
        for c in range(6):
            cell = name(table.getAccessibleAt(r, c))
            if cell != f"Box {6 * r + c + 1}":
                fail(f"row {r + 1}, column {c + 1} of the board is '{cell}'")
    print("30 boxes found as buttons, in a table of 5 rows and 6 columns")

    # The score bar, as the screen shows it: each value with its caption, in
    # its place on the screen, in its caption's colour.
    bars = descendants(window, pyatspi.ROLE_STATUS_BAR)
    if len(bars) != 1:
        fail(f"{len(bars)} status bars in the game window, expected the score bar")
    fields = list(bars[0])
    colours = {"Points": "red", "Time": "blue", "Attempt": "yellow"}

    def read_score():
        values = {}
        for field in fields:
            m = re.fullmatch(r"(Points|Time|Attempt): (\d+)", name(field))
            if not m:
                fail(f"the score bar reads '{name(field)}'")
            values[m.group(1)] = int(m.group(2))
        return values

    # Whether the screen shows each value's text, in its caption's colour,
    # where the reader says the value is.
    def score_on_screen(shot):
        for field in fields:
            caption = name(field).split(":")[0]
            x, y, w, h = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            seen = measure(shot, x, y, w, h, ["-fill", "black", "+opaque", colours[caption],
                                              "-format", "%[fx:int(1000*mean)]"])
            if int(seen) == 0:
                return False
        return True

    score = read_score()
    if (score["Points"], score["Attempt"]) != (0, 0):
        fail(f"a new game reads {score}")

    # Box 8 opened by its press action: its face on the screen, its
    # numeral in its name.
    press(boxes[8])
    opened = wait_for("Box 8 to say its numeral",
                      lambda: re.fullmatch(r"Box 8: (\d+)", name(boxes[8])))
    numeral = int(opened.group(1))
    if not 1 <= numeral <= 15:
        fail(f"Box 8 says the numeral {numeral}")
    x, y, w, h = boxes[8].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    seen = {}

    def face_on_screen():
        seen["shot"] = screenshot(os.path.join(out, "box8-open.png"))
        seen["brightness"] = int(measure(seen["shot"], x + 5, y + 5, w - 10, h - 10,
                                         ["-colorspace", "Gray", "-format", "%[fx:int(100*mean)]"]))
        seen["shades"] = int(measure(seen["shot"], x + 5, y + 5, w - 10, h - 10, ["-format", "%k"]))
        return seen["brightness"] >= 60 and seen["shades"] >= 20

    # The name changes before the screen is painted: wait for the face.
    wait_for(f"a face on the screen at Box 8 ({x}, {y})", face_on_screen)
    shot = seen["shot"]
    x, y, w, h = boxes[9].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    closed = measure(shot, x + 40, y + 40, 1, 1, ["-format", "%[pixel:p{0,0}]"])
    if closed.strip() not in ("srgb(0,0,128)", "rgb(0,0,128)", "navy"):
        fail(f"the screen shows {closed} at the closed Box 9, not the navy board")
    print(f"Box 8 opened by its press action: says {numeral}, its face is on the screen")

    # A whole game, played as a player who remembers every numeral heard.
    # The second box of a failed turn closes again before a question
    # reaches the program, so its numeral is read from the board's
    # description, which tells the last two faces opened.
    board = tables[0]
    known = {8: numeral}
    done = set()
    expected = {"Points": 0, "Attempt": 0}
    screen_checked = False

    def open_box(n):
        press(boxes[n])
        said = re.compile(rf"Box {n}: (\d+)")

        def numeral_said():
            board.clear_cache()
            last = re.fullmatch(r"Last opened: (?:Box \d+: \d+, then )?(Box \d+: \d+)",
                                board.description)
            return said.fullmatch(name(boxes[n])) or (last and said.fullmatch(last.group(1)))

        known[n] = int(wait_for(f"Box {n} to say its numeral", numeral_said).group(1))
        return known[n]

    first = 8
    while len(done) < 30:
        closed = [n for n in range(1, 31) if n not in done]
        if first is None:
            pair = next(((a, b) for a in closed for b in closed
                         if a < b and a in known and known[a] == known.get(b)), None)
            first = pair[0] if pair else next((n for n in closed if n not in known), closed[0])
            open_box(first)
        others = [n for n in closed if n != first]
        second = next((n for n in others if known.get(n) == known[first]), None) \
            or next((n for n in others if n not in known), others[0])
        if open_box(second) == known[first]:
            expected["Points"] += 20
            done.update((first, second))
        else:
            expected["Points"] = max(0, expected["Points"] - 5)
            expected["Attempt"] += 1
            wait_for(f"Boxes {first} and {second} to close",
                     lambda: (name(boxes[first]), name(boxes[second]))
                     == (f"Box {first}", f"Box {second}"))
        wait_for(f"the score bar to read {expected}",
                 lambda: all(read_score()[k] == v for k, v in expected.items()))
        if expected["Attempt"] == 1 and not screen_checked:
            screen_checked = True
            # The score's names change before the screen is painted: wait
            # until the screen shows every value's text.
            wait_for("the score bar on the screen",
                     lambda: score_on_screen(screenshot(os.path.join(out, "score.png"))))
            if "Attempt: 1" not in heard:
                fail(f"the failed turn was not announced; heard {heard}")
            print(f"the score bar reads {read_score()} as the screen shows it, "
                  "and announces its changes")
        first = None
    if not screen_checked:
        fail("the game had no failed turn to check the score bar with")

    # The end message, an alert, read and dismissed.
    def alert():
        for window in app:
            try:
                if window is not None and window.getRole() == pyatspi.ROLE_ALERT:
                    return window
            except GLib.GError:
                pass  # a window that closed while it was being read
        return None

    end = wait_for("the end message", alert)
    texts = [name(label) for label in descendants(end, pyatspi.ROLE_LABEL) if name(label)]
    final = f"Congratulations! You did it! {expected['Points']} points, "
    if name(end) != "Mnemora" or len(texts) != 1 or not texts[0].startswith(final):
        fail(f"the alert reads '{name(end)}', {texts}")
    ok = [b for b in descendants(end, pyatspi.ROLE_PUSH_BUTTON) if name(b) == "OK"]
    if len(ok) != 1:
        fail("the end message has no OK button")
    press(ok[0])
    wait_for("the end message to close", lambda: alert() is None)
    print(f"a whole game played through the bus: {read_score()}, "
          "the end message read as an alert with the final score")

    # A new deal: every box closed, and no text of the board or of a box
    # tells a face of the last game.
    type_key("^Mnemora - Small$", "F1")
    wait_for("30 closed boxes", lambda: board_boxes(window))
    board.clear_cache()
    texts = [board.description] + [name(b) for b in boxes.values()] \
        + [b.description for b in boxes.values()]
    left = [t for t in texts if re.search(r"\d", re.sub(r"Box \d+", "", t))]
    if left:
        fail(f"after a new deal the board still tells faces: {left}")
    print("after a new deal no text of the board tells a face")
finally:
    game.terminate()
    try:
        game.wait(10)
    except subprocess.TimeoutExpired:
        game.kill()
