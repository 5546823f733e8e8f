// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

#include <optional>

class QWindow;

// What the program asks of the desktop it runs on, beyond what Qt offers:
// whether there is one at all, and the frame its window manager draws.
namespace tk::desktop {

// Whether a display that Qt can open is reachable, checked before the
// application object exists: Qt aborts when its platform cannot connect.
// When Qt is left to choose its platform and only a Wayland display is
// there, it is told to use Wayland. A platform named by QT_QPA_PLATFORM
// other than X11 or Wayland (offscreen, vnc, ...) is taken as found. An X
// display that turns the connection down is asked again for up to 200 ms
// (one that is resetting does so for a moment); one found stays connected
// until releaseDisplayProbe().
bool findDisplay();

// Lets go of the connection findDisplay() kept, once Qt has connected.
void releaseDisplayProbe();

// The frame the window manager will draw around `window`, asked before the
// window is mapped (_NET_REQUEST_FRAME_EXTENTS), in the window's logical
// pixels. Empty when the platform is not X11, the window manager does not
// answer such requests, or there is no window manager.
std::optional<QMargins> announcedFrame(QWindow* window);

// Whether the window manager says what frame it has drawn around a window
// (_NET_FRAME_EXTENTS), as most X11 window managers do, KWin among them.
bool saysDrawnFrame(QWindow* window);

// The frame the window manager has drawn around `window`, as it says it,
// in the window's logical pixels; empty until it has said it (KWin does so
// as it maps the window, now and then after the window's first exposure).
// Qt's own frameMargins() walks the window tree instead and, while the
// window manager is still wrapping the window in its frame, comes back with
// no frame or a wrong one.
std::optional<QMargins> drawnFrame(QWindow* window);

} // namespace tk::desktop
