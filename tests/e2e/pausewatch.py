# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
"""Watches the X screen right after the second click of a turn, faster than
ImageMagick can: captures it with xwd over and over until box B shows a
face or box A has closed again, keeps that capture and prints how long
after START_MS (milliseconds of the epoch, the click) it was taken, then
the times of the captures before it.

    pausewatch.py START_MS AX AY BX BY OUT.xwd

AX, AY and BX, BY are the top-left corners of the two boxes on the screen.
Exit code 1 when neither happens within 20 s.
"""

import struct
import subprocess
import sys
import time

start_ms = int(sys.argv[1])
ax, ay, bx, by = (int(v) for v in sys.argv[2:6])
out = sys.argv[6]


def capture():
    data = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits, line, ncolors = fields[7], fields[11], fields[12], fields[19]
    if bits not in (24, 32):
        sys.exit(f"pausewatch: {bits} bits a pixel")
    size = bits // 8
    first = header_size + 12 * ncolors

    def pixel(x, y):
        at = first + y * line + size * x
        if byte_order == 0:
            return (data[at + 2], data[at + 1], data[at])
        skip = size - 3
        return (data[at + skip], data[at + skip + 1], data[at + skip + 2])

    return data, pixel


def is_open(pixel, x, y):
    # A face is a light picture on white (a third of it at least, whatever
    # the numeral); a closed box the navy board, with nothing light.
    light = 0
    for dy in range(10, 70, 6):
        for dx in range(10, 70, 6):
            r, g, b = pixel(x + dx, y + dy)
            light += (r + g + b) > 3 * 150
    return light > 30


def is_closed(pixel, x, y):
    return pixel(x + 40, y + 40) == (0, 0, 128)


# Prints the time of the deciding capture after the click, and the times of
# the captures before it, in which box A was open and box B not yet.
before = []
deadline = time.monotonic() + 20
while time.monotonic() < deadline:
    data, pixel = capture()
    taken = int(time.time() * 1000)
    if is_open(pixel, bx, by) or is_closed(pixel, ax, ay):
        with open(out, "wb") as f:
            f.write(data)
        print(taken - start_ms, *before)
        sys.exit(0)
    before.append(taken - start_ms)
sys.exit(1)
