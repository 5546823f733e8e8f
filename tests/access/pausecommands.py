# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
"""Commands given through the accessibility bus during a failed turn's pause
wait for its end, as clicks do; a window that another client destroys gives
control back to the one below it.

Started by atspi.sh inside a D-Bus session with the accessibility bus, under
openbox. For each row of the table it starts the program, opens the game
window, deals, and opens boxes by their press actions until a turn fails;
while that pause runs it sends the row's commands (menu entries of the game
or the title window, boxes) through the bus, the way a screen reader, a voice
control or a test tool does, without waiting for their answers. Then it checks
that nothing happened before the pause ended, that the turn was scored once
against its own deal, that what the commands open closes again (by Escape,
by its OK pressed through the bus, by the window manager), and that the
program still answers.

    pausecommands.py PROGRAM OUTPUT_DIR
"""

import re
import subprocess
import sys

import pyatspi
from gi.repository import Gio, GLib
from Xlib import X, Xatom, display, protocol

import atspiclient
from atspiclient import app_of, board_boxes, descendants, fail, frame, name, press

program, out = sys.argv[1], sys.argv[2]
pyatspi.setTimeout(5000, 60000)


def wait_for(what, test, seconds=30):
    return atspiclient.wait_for(what, test, seconds, step=0.02)


# The accessibility bus itself, for commands sent without waiting for their
# answer: the bridge answers a command once it has carried it out, and one
# that opens a modal window is carried out when the window closes.
session = Gio.bus_get_sync(Gio.BusType.SESSION)
address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                            None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1,
                            None).unpack()[0]
bus = Gio.DBusConnection.new_for_address_sync(
    address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
    | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def send_press(acc):
    bus.call(acc.app.bus_name, acc.path, "org.a11y.atspi.Action", "DoAction",
             GLib.Variant("(i)", (0,)), None, Gio.DBusCallFlags.NONE, 120000, None,
             lambda *_: None)
    bus.flush_sync(None)


x = display.Display()


def x_window(title):
    """The X window of the program's shown window with that title, or None."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                         capture_output=True, text=True).stdout.split()
    return int(ids[-1]) if ids else None


def close_by_window_manager(title):
    """What a click on the window's close box asks of the window manager."""
    wid = wait_for(f"the X window {title}", lambda: x_window(title))
    root = x.screen().root
    event = protocol.event.ClientMessage(
        window=x.create_resource_object("window", wid),
        client_type=x.intern_atom("_NET_CLOSE_WINDOW"),
        data=(32, [X.CurrentTime, 2, 0, 0, 0]))
    root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    x.sync()


def destroy_window(title):
    """What another client may do to any window: destroy it."""
    wid = wait_for(f"the X window {title}", lambda: x_window(title))
    x.create_resource_object("window", wid).destroy()
    x.sync()


def type_key(title, key):
    wid = wait_for(f"the X window {title}", lambda: x_window(title))
    subprocess.run(["xdotool", "windowactivate", "--sync", str(wid)], check=True)
    subprocess.run(["xdotool", "key", key], check=True)


def entry(window, *path):
    """The menu entry at `path` ("Options", "Color") of a window's menu bar."""
    def find():
        level = descendants(window, pyatspi.ROLE_MENU_BAR)
        for step in path:
            found = None
            for item in level:
                for child in item:
                    if child is not None and name(child) == step:
                        found = child
            if found is None:
                return None
            level = [found] + [c for c in found if c is not None]
        return found
    return wait_for("the menu entry " + " > ".join(path), find)


def score(window):
    bars = descendants(window, pyatspi.ROLE_STATUS_BAR)
    values = {}
    for field in bars[0] if bars else []:
        m = re.fullmatch(r"(Points|Time|Attempt): (\d+)", name(field))
        if m:
            values[m.group(1)] = int(m.group(2))
    return values


class Game:
    """The program with its game window open and dealt."""

    def __init__(self, deal=True):
        self.process = subprocess.Popen([program])
        self.app = wait_for("the program on the accessibility bus", lambda: app_of(self.process.pid))
        self.title = wait_for("the title window", lambda: frame(self.app, "Mnemora"))
        if not deal:
            return
        type_key("Mnemora", "F1")
        self.window = wait_for("the game window", lambda: frame(self.app, "Mnemora - Small"))
        type_key("Mnemora - Small", "F1")
        self.boxes = wait_for("30 boxes named Box 1 to Box 30", lambda: board_boxes(self.window))
        self.closed = list(range(1, 31))

    def face(self, n):
        m = re.fullmatch(rf"Box {n}: (\d+)", name(self.boxes[n]))
        return int(m.group(1)) if m else None

    def open_box(self, n):
        press(self.boxes[n])
        return wait_for(f"Box {n} to open", lambda: self.face(n))

    def fail_a_turn(self):
        """Opens boxes until a turn fails; returns its second box while its
        pause runs."""
        while len(self.closed) >= 2:
            a, b = self.closed[0], self.closed[1]
            first, second = self.open_box(a), self.open_box(b)
            if first != second:
                self.closed = self.closed[2:]
                return b
            self.closed = self.closed[2:]
        fail("no failed turn in the whole game")

    def still_paused(self, b):
        return self.face(b) is not None

    def answers(self):
        """The program takes a new command: a closed box opens when pressed
        through the bus (after whatever came before it)."""
        n = self.closed.pop(0)
        self.open_box(n)

    def end(self):
        self.process.terminate()
        self.process.wait()


def windows_shown(game):
    return sorted(name(w) for w in game.app
                  if w is not None and w.getState().contains(pyatspi.STATE_SHOWING))


def in_pause(game, commands):
    """Fails a turn, sends `commands` (callables that send one each) during
    its pause, and checks that nothing of them was done before it ended."""
    b = game.fail_a_turn()
    before = windows_shown(game)
    for send in commands:
        send()
    if not game.still_paused(b):
        fail("the pause had ended before the commands were sent: the test proves nothing")
    while True:
        # What was shown before the face was seen still open was shown
        # inside the pause.
        shown = windows_shown(game)
        if not game.still_paused(b):
            return b
        if shown != before:
            fail(f"a command acted inside the pause: the windows went from {before} to {shown}")


def color_dialog(how):
    def run(game):
        colour = entry(game.window, "Options", "Color")
        in_pause(game, [lambda: send_press(colour)])
        dialog = wait_for("the colour picker after the pause", lambda: frame(game.app, "Select Color"))
        if score(game.window).get("Attempt") != 1:
            fail(f"after the pause the score bar reads {score(game.window)}")
        if how == "Escape":
            type_key("Select Color", "Escape")
        elif how == "OK":
            ok = wait_for("the picker's OK button", lambda: next(
                (b for b in descendants(dialog, pyatspi.ROLE_PUSH_BUTTON) if name(b) == "OK"), None))
            press(ok)
        else:
            close_by_window_manager("Select Color")
        wait_for("the colour picker to close", lambda: not frame(game.app, "Select Color"))
        game.answers()
    return run


def blocked(*path):
    """A title window's entry, pressed while the game window holds it back."""
    def run(game):
        command = entry(game.title, *path)
        in_pause(game, [lambda: send_press(command)])
        game.answers()
        if windows_shown(game) != ["Mnemora", "Mnemora - Small"]:
            fail(f"the title window's {' > '.join(path)} acted behind the game window: "
                 f"{windows_shown(game)} shown")
        if game.process.poll() is not None:
            fail("the program ended")
        if score(game.window).get("Attempt") != 1:
            fail(f"the score bar reads {score(game.window)}")
    return run


def new_game(game):
    command = entry(game.window, "Game", "New Game")
    in_pause(game, [lambda: send_press(command)])
    wait_for("a new deal, every box closed",
             lambda: all(game.face(n) is None for n in range(1, 31)))
    game.closed = list(range(1, 31))
    game.answers()
    # The failed turn was the old deal's: the new one starts from nothing.
    if (score(game.window).get("Points"), score(game.window).get("Attempt")) != (0, 0):
        fail(f"the new deal's score bar reads {score(game.window)}")


def back(then_boxes):
    def run(game):
        command = entry(game.window, "Game", "Back")
        later = [game.boxes[n] for n in game.closed[2:2 + then_boxes]]
        in_pause(game, [lambda: send_press(command)]
                 + [lambda acc=acc: send_press(acc) for acc in later])
        wait_for("the game window to close", lambda: not frame(game.app, "Mnemora - Small"))
        # The title window takes the player's keys again at once.
        type_key("Mnemora", "F1")
        wait_for("a new game window", lambda: frame(game.app, "Mnemora - Small"))
    return run


def destroyed(title, *path):
    """Outside a pause: a window that another client destroys hands control
    back to the title window."""
    def run(game):
        send_press(entry(game.title, *path))
        wait_for("the window " + title, lambda: frame(game.app, title))
        destroy_window(title)
        # Gone from the program, not just from the screen: the window stops
        # showing as soon as it is unmapped, before it has closed.
        wait_for(title + " to be gone",
                 lambda: not any(w is not None and name(w) == title for w in game.app))
        type_key("Mnemora", "F1")
        wait_for("the game window, opened from the title window",
                 lambda: frame(game.app, "Mnemora - Small"))
    run.deal = False
    return run


ROWS = [
    ("Color, closed by Escape", color_dialog("Escape")),
    ("Color, closed by its OK through the bus", color_dialog("OK")),
    ("Color, closed by the window manager", color_dialog("window manager")),
    ("Help (title window)", blocked("Help", "Help")),
    ("About Mnemora (title window)", blocked("Help", "About Mnemora")),
    ("New Game > Small (title window)", blocked("Game", "New Game", "Small")),
    ("Exit (title window)", blocked("Game", "Exit")),
    ("New Game", new_game),
    ("Back", back(0)),
    ("Back, then two boxes", back(2)),
    ("the help window destroyed", destroyed("Help", "Help", "Help")),
    ("the about window destroyed", destroyed("About Mnemora", "Help", "About Mnemora")),
    ("the game window destroyed", destroyed("Mnemora - Small", "Game", "New Game", "Small")),
]

# Every row is tried, each on a program of its own; the failures are named
# at the end.
failed = []
for label, row in ROWS:
    try:
        game = Game(deal=getattr(row, "deal", True))
        try:
            row(game)
        finally:
            game.process.kill()
            game.process.wait()
        print(f"ok: {label}")
    except (SystemExit, GLib.GError, NotImplementedError) as error:
        print(f"FAILED: {label}" + (f": {error}" if not isinstance(error, SystemExit) else ""),
              file=sys.stderr)
        failed.append(label)
if failed:
    fail(f"{len(failed)} of {len(ROWS)} rows: " + "; ".join(failed))
