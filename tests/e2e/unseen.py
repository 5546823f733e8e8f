# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen shows of a window before the program has placed it.

The program is stopped the moment the window manager maps its first
window, before it can move that window into its place or paint it, and the
screen is watched while it stands still: a window manager that composites
shows a mapped window after a while even if it has not drawn (KWin after
about 0.8 s). Then the program goes on.

    unseen.py PICTURE.ppm

Prints "ready" once it watches the screen, then reads the program's pid
from its input. Prints "nothing" if no capture differed from the desktop
before the map, or else the box of what differed, "x y w h", and writes the
first such capture to PICTURE (a PPM file).
"""

import os
import signal
import sys
import time

from Xlib import X, display

WATCH_S = 3.0  # as long again as KWin takes to show a window that has not drawn


def capture(root, width, height):
    return root.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data


def changed_box(before, after, width, height):
    """The box of the pixels that differ, or None."""
    stride = width * 4
    rows = [y for y in range(height) if before[y * stride:(y + 1) * stride] != after[y * stride:(y + 1) * stride]]
    if not rows:
        return None
    left, right = width, -1
    for y in rows:
        a = before[y * stride:(y + 1) * stride]
        b = after[y * stride:(y + 1) * stride]
        xs = [x for x in range(width) if a[x * 4:x * 4 + 3] != b[x * 4:x * 4 + 3]]
        if xs:
            left, right = min(left, xs[0]), max(right, xs[-1])
    return left, rows[0], right - left + 1, rows[-1] - rows[0] + 1


def write_ppm(path, data, width, height):
    # The X server's pixels are BGRX.
    rgb = bytearray(width * height * 3)
    rgb[0::3] = data[2::4]
    rgb[1::3] = data[1::4]
    rgb[2::3] = data[0::4]
    with open(path, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (width, height))
        f.write(rgb)


def main():
    picture = sys.argv[1]
    d = display.Display()
    screen = d.screen()
    root, width, height = screen.root, screen.width_in_pixels, screen.height_in_pixels
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    desktop = capture(root, width, height)
    print("ready", flush=True)
    pid = int(sys.stdin.readline())
    while True:
        event = d.next_event()
        if event.type == X.MapNotify and not event.override:
            break
    os.kill(pid, signal.SIGSTOP)
    try:
        seen = None
        end = time.monotonic() + WATCH_S
        while time.monotonic() < end and seen is None:
            shot = capture(root, width, height)
            box = changed_box(desktop, shot, width, height)
            if box:
                seen = box
                write_ppm(picture, shot, width, height)
    finally:
        os.kill(pid, signal.SIGCONT)
    print("nothing" if seen is None else "%d %d %d %d" % seen, flush=True)


if __name__ == "__main__":
    main()
