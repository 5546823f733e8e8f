# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game of Mnemora by ear, as a blind player does with Orca.

Started by orca.sh, with Orca running and writing its debug log. Types keys
only, with xdotool, and knows the board only from what Orca says ("SPEECH
OUTPUT" lines of its log): where the focus is, the face of each box opened,
the result of each turn. Requires that each face opened, the second of a
failed turn included, is spoken within a second of its key; that each turn's
result comes with the points a player counts; that Orca's where-am-I (keypad
Enter), pressed while a failed turn pauses, opens nothing; and that the end
of the game says the final score. What was typed and heard goes to
transcript.txt in the output folder.

    orca_player.py PROGRAM OUTPUT_DIR
"""

import datetime
import os
import re
import subprocess
import sys
import time

program, out = sys.argv[1], sys.argv[2]
log_path = os.path.join(out, "orca-debug.log")
transcript = open(os.path.join(out, "transcript.txt"), "w")
started = time.time()

# The program's words, as the player hears them: English, or those of the
# catalogue in MNEMORA_ORCA_CATALOGUE (the program then runs in LANG's
# language). Orca's own words (roles, "Screen reader on") stay English.
def heard_words():
    words = {"caption": "Mnemora - Small", "new game": "New game", "box": "Box",
             "pair": "pair", "no pair": "no pair", "points": "points?",
             "seconds": "seconds?", "attempts": "attempts?",
             "end": "Congratulations! You did it!"}
    path = os.environ.get("MNEMORA_ORCA_CATALOGUE")
    if not path:
        return {k: v if k in ("points", "seconds", "attempts") else re.escape(v)
                for k, v in words.items()}
    import xml.etree.ElementTree as ET
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            forms = [f.text for f in message.iter("numerusform")] \
                or [message.findtext("translation")]
            found[(context.findtext("name"), message.findtext("source"))] = forms

    def one(context, source):
        return re.escape(found[(context, source)][0])

    def counted(source):
        """The words after the count, in any of their plural forms."""
        forms = found[("game::Access", source)]
        return "(?:" + "|".join(re.escape(f.split("%Ln", 1)[1].strip()) for f in forms) + ")"

    return {"caption": one("TfrmEasy", "Mnemora - Small"),
            "new game": one("game::Access", "New game"),
            "box": re.escape(found[("game::Access", "Box %L1")][0].split("%L1")[0].strip()),
            "pair": re.escape(found[("game::Access", "pair, %Ln point(s)")][0].split(",")[0]),
            "no pair": one("game::Access", "no pair"),
            "points": counted("%Ln point(s)"), "seconds": counted("%Ln second(s)"),
            "attempts": counted("%Ln attempt(s)"),
            "end": one("TfrmEasy", "Congratulations! You did it!")}


W = heard_words()

# The longest a face may take to be spoken after its key. On a quiet
# machine Orca says it within about 0.3 s, and the figures are reported at
# the end; the limit leaves room for a machine loaded with other work, where
# Orca, speech-dispatcher and eSpeak NG wait for the processor too, and
# still fails a face that is held back by the program (a pause lasts 1.5 s).
FACE_WITHIN = 1.5
latencies = []


def note(line):
    transcript.write(f"{time.time() - started:8.3f}  {line}\n")
    transcript.flush()


def fail(message):
    note("FAIL: " + message)
    print("FAIL: " + message, file=sys.stderr)
    print(f"(what was typed and heard: {transcript.name})", file=sys.stderr)
    sys.exit(1)


class Ear:
    """What Orca has said, read from its debug log as it grows."""

    LINE = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*\{")

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.heard = []  # (time, text)

    def listen(self):
        try:
            with open(self.path, errors="replace") as log:
                log.seek(self.offset)
                data = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return
        lines = (self.partial + data).split("\n")
        self.partial = lines.pop()
        for line in lines:
            m = self.LINE.match(line)
            if not m:
                continue
            h, mi, s, text = int(m.group(1)), int(m.group(2)), float(m.group(3)), m.group(4)
            today = datetime.date.today()
            at = datetime.datetime.combine(today, datetime.time(h, mi)).timestamp() + s
            if at > time.time() + 3600:  # said before midnight, read after it
                at -= 86400
            self.heard.append((at, text.strip()))
            note(f"    heard {at - started:8.3f}: {text.strip()}")

    def mark(self):
        self.listen()
        return len(self.heard)

    def wait(self, what, pattern, since, seconds=10):
        """The first thing said from mark `since` on that matches."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + seconds
        while True:
            self.listen()
            for i in range(since, len(self.heard)):
                m = regex.fullmatch(self.heard[i][1])
                if m:
                    return i, self.heard[i][0], m
            if time.monotonic() > deadline:
                fail(f"Orca did not say {what} within {seconds} s; it said since: "
                     f"{[t for _, t in self.heard[since:]]}")
            time.sleep(0.02)

    def said_between(self, pattern, start, end):
        regex = re.compile(pattern)
        return [t for _, t in self.heard[start:end] if regex.fullmatch(t)]


ear = Ear(log_path)


def key(name):
    """Types a key into the window that has the focus; returns when, and
    the mark of what Orca says from then on."""
    mark = ear.mark()
    at = time.time()
    note(f"key {name}")
    subprocess.run(["xdotool", "key", name], check=True)
    return at, mark


def x_window(title):
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                         capture_output=True, text=True).stdout.split()
    return ids[-1] if ids else None


def wait_window(title, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        wid = x_window(title)
        if wid:
            return wid
        time.sleep(0.05)
    fail(f"no window {title}")


def active_window():
    return subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                          text=True).stdout.strip()


def wait_active(wid, seconds=20):
    deadline = time.monotonic() + seconds
    while active_window() != wid:
        if time.monotonic() > deadline:
            fail(f"window {wid} never got the focus")
        time.sleep(0.05)


NAVY = "0,0,128"


def open_on_screen(wid):
    """The boxes that show a face in the game window now."""
    shot = os.path.join(out, "board.png")
    subprocess.run(["import", "-window", wid, shot], check=True)
    fmt = "%[fx:int(255*p{X,Y}.r+.5)],%[fx:int(255*p{X,Y}.g+.5)],%[fx:int(255*p{X,Y}.b+.5)]"
    # The client area starts one bevel row above the green score bar.
    column = subprocess.run(["convert", shot, "-crop", "1x90+300+0", "+repage", "-depth", "8",
                             "txt:-"], capture_output=True, text=True, check=True).stdout
    top = None
    for line in column.splitlines():
        m = re.match(r"0,(\d+):.*#008000", line)
        if m:
            top = int(m.group(1)) - 1
            break
    if top is None:
        fail("the game window shows no score bar")
    probes = []
    for n in range(1, 31):
        c, r = (n - 1) % 6, (n - 1) // 6
        x, y = 8 + 120 * c + 40, top + 28 + 96 * r + 40
        probes.append(fmt.replace("X", str(x)).replace("Y", str(y)))
    seen = subprocess.run(["convert", shot, "-format", " ".join(probes), "info:"],
                          capture_output=True, text=True, check=True).stdout.split()
    return {n for n, colour in zip(range(1, 31), seen) if colour != NAVY}


env = dict(os.environ)
# The music goes nowhere: the one sound server here is the speech's.
env["PULSE_SERVER"] = "unix:" + os.path.join(out, "no-sound-server")
game = subprocess.Popen([program], env=env)
try:
    # The title window, and how to play.
    mark = ear.mark()
    title = wait_window("^Mnemora$")
    wait_active(title)
    ear.wait("the title window", r"Mnemora frame\b.*", mark, 30)
    ear.wait("how to start and play", r".*F1.*", mark, 10)

    # F1 opens the game window; F1 there deals.
    at, mark = key("F1")
    window = wait_window("^" + W["caption"] + "$")
    wait_active(window)
    ear.wait("the game window", W["caption"] + r" frame\b.*", mark, 30)
    at, mark = key("F1")
    ear.wait("the new deal", W["new game"] + r"\.?", mark)
    ear.wait("the focus on box 1", W["box"] + r" 1\b.*", mark)

    pos = 1
    last_open = 0  # the mark of the key that opened the latest box
    known = {}  # box: face, as heard
    matched = set()
    points = attempts = 0
    failed_turns = pairs = 0
    where_am_i_checked = False
    score_checked = False

    def move_to(n):
        global pos
        while pos != n:
            c, r = (pos - 1) % 6, (pos - 1) // 6
            tc, tr = (n - 1) % 6, (n - 1) // 6
            if tc != c:
                name, pos = ("Right", pos + 1) if tc > c else ("Left", pos - 1)
            else:
                name, pos = ("Down", pos + 6) if tr > r else ("Up", pos - 6)
            at, mark = key(name)
            ear.wait(f"the focus moving to box {pos}", W["box"] + rf" {pos}\b.*", mark)

    # "12", "Box 7: 12" or, where Orca says the focused box's new name,
    # "Box 7: 12 button."; the second box of a turn with its result, or the
    # result afterwards, on its own or after the face once more (the last
    # box, whose new name the end message may cut short). A pair is said
    # with its points; a failed turn is said at once ("no pair"), and its
    # points as the boxes close.
    RESULTS = "(" + W["pair"] + "|" + W["no pair"] + ")"
    FACE = ("(?:" + W["box"] + r" (\d+): )?(\d+)(?: (?:push )?button)?(?:, " + RESULTS
            + r")?(?:, (\d+) " + W["points"] + r")?\.?")
    RESULT = r"(?:\d+, )?" + RESULTS + r"(?:, (\d+) " + W["points"] + r")?\.?"
    POINTS = r"(\d+) " + W["points"] + r"\.?"
    NO_PAIR = re.sub(r"\\(.)", r"\1", W["no pair"])

    def kind(word):
        return "no pair" if word == NO_PAIR else "pair"

    def open_box(n, second):
        """Opens box n with Space; returns its face and, for the second box
        of a turn, the result heard."""
        global last_open
        move_to(n)
        at, mark = key("space")
        last_open = mark
        i, said_at, m = ear.wait(f"the face of box {n}", FACE, mark)
        late = said_at - at
        latencies.append(late)
        if late > FACE_WITHIN:
            fail(f"the face of box {n} was said {late:.2f} s after its key")
        if m.group(1) and int(m.group(1)) != n:
            fail(f"opening box {n} said the face of box {m.group(1)}")
        face = int(m.group(2))
        if not 1 <= face <= 15:
            fail(f"box {n} said the face {face}")
        note(f"  box {n} shows {face}, said after {late:.3f} s")
        if not second:
            if m.group(3):
                fail(f"the first box of a turn said a result: {ear.heard[i][1]}")
            return face, None, i
        if m.group(3):
            return face, (kind(m.group(3)), int(m.group(4)) if m.group(4) else None), i
        return face, None, i

    while len(matched) < 30:
        closed = [n for n in range(1, 31) if n not in matched]
        pair = next(((a, b) for a in closed for b in closed
                     if a < b and a in known and known[a] == known.get(b)), None)
        if pair:
            first = min(pair, key=lambda b: abs(b - pos))
        else:
            first = min((n for n in closed if n not in known), key=lambda b: abs(b - pos),
                        default=closed[0])
        known[first], _, _ = open_box(first, False)
        others = [n for n in closed if n != first]
        second = next((n for n in others if known.get(n) == known[first]), None) \
            or min((n for n in others if n not in known), key=lambda b: abs(b - pos),
                   default=others[0])
        face, result, face_index = open_box(second, True)
        known[second] = face
        is_pair = face == known[first]
        if is_pair:
            points += 20
            matched.update((first, second))
            pairs += 1
        else:
            points = max(0, points - 5)
            attempts += 1
            failed_turns += 1
        expected = ("pair" if is_pair else "no pair", points)

        where_am_i = None
        if not is_pair and not where_am_i_checked:
            # The face has been said and the boxes still show: Orca's
            # where-am-I, pressed now, waits out the pause and must open
            # nothing.
            where_am_i = key("KP_Enter")
        result_index = face_index
        if result is None:
            result_index, _, m = ear.wait(f"the result of the turn of boxes {first} and {second}",
                                          RESULT, face_index + 1, 10)
            result = (kind(m.group(1)), int(m.group(2)) if m.group(2) else None)
        if not is_pair and result == ("no pair", None):
            _, _, m = ear.wait(f"the points as boxes {first} and {second} close",
                               POINTS, result_index + 1, 10)
            result = ("no pair", int(m.group(1)))
        if result != expected:
            fail(f"the turn of boxes {first} ({known[first]}) and {second} ({face}) "
                 f"said {result}, expected {expected}")
        note(f"  turn {first}+{second}: {result[0]}, {result[1]} points")

        if where_am_i:
            where_am_i_checked = True
            at, mark = where_am_i
            ear.wait("Orca's where-am-I", W["box"] + rf" {second}\b.*", mark)
            deadline = time.monotonic() + 10
            while open_on_screen(window) != matched:
                if time.monotonic() > deadline:
                    fail(f"after where-am-I in the pause the screen shows boxes "
                         f"{sorted(open_on_screen(window))} open, expected {sorted(matched)}")
                time.sleep(0.1)
            note("  where-am-I during the pause opened nothing")

        if not score_checked and failed_turns >= 1 and pairs >= 1:
            score_checked = True
            at, mark = key("s")
            _, _, m = ear.wait("the score", rf"(\d+) {W['points']}, (\d+) {W['seconds']}, "
                               rf"(\d+) {W['attempts']}\.?", mark)
            if (int(m.group(1)), int(m.group(3))) != (points, attempts):
                fail(f"S said {m.group(0)}; the player counts {points} points, {attempts} attempts")

    if failed_turns < 2 or not where_am_i_checked:
        fail(f"the game had {failed_turns} failed turns; the test needs two, "
             "one of them with where-am-I in its pause")

    # The end, at the clock's next tick: the message with the final score,
    # said once. Return dismisses it and the focus is back on the board. The
    # tick may come while Orca is still to say the last turn's result, and
    # Orca takes a new window before an announcement: the message counts
    # from the key that opened the last box.
    mark = last_open
    ear.wait("the end message with the final score",
             rf"{W['end']} {points} {W['points']}, \d+ {W['seconds']}, "
             rf"{attempts} {W['attempts']}\.?", mark, 15)
    ear.wait("the end message's OK button", r"OK (?:push )?button\.?", mark, 10)
    at, back = key("Return")
    ear.wait("the focus back on the board", W["box"] + rf" {pos}\b.*", back, 10)
    said = ear.said_between(".*" + W["end"] + ".*", mark, ear.mark())
    if len(said) != 1:
        fail(f"the end message was said {len(said)} times: {said}")
    note(f"game won: {points} points, {attempts} attempts, {pairs} pairs, "
         f"{failed_turns} failed turns")
    latencies.sort()
    print(f"a whole game won by ear: {points} points, {attempts} attempts; "
          f"{failed_turns} failed turns, every face said within {FACE_WITHIN} s "
          f"(after {latencies[0]:.2f} to {latencies[-1]:.2f} s, median "
          f"{latencies[len(latencies) // 2]:.2f} s)")
finally:
    game.terminate()
    try:
        game.wait(10)
    except subprocess.TimeoutExpired:
        game.kill()
