// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

#include <optional>

class QWidget;
class QWindow;

// What the program asks of the desktop it runs on, beyond what Qt offers:
// whether there is one at all, the frame its window manager draws, and a
// safe moment to hide a window.
namespace tk::desktop {

// Whether a display that Qt can open is reachable, checked before the
// application object exists: Qt aborts when its platform cannot connect.
// When Qt is left to choose its platform and only a Wayland display is
// there, it is told to use Wayland. A platform named by QT_QPA_PLATFORM
// other than X11 or Wayland (offscreen, vnc, ...) is taken as found.
bool findDisplay();

// The frame the window manager will draw around `window`, asked before the
// window is mapped (_NET_REQUEST_FRAME_EXTENTS), in the window's logical
// pixels. Empty when the platform is not X11, the window manager does not
// answer such requests, or there is no window manager.
std::optional<QMargins> announcedFrame(QWindow* window);

// Waits until the compositor has answered the last frame that `window`
// drew, drawing nothing new meanwhile, so that the window can then be
// hidden and destroyed. Wayland only; elsewhere it returns at once.
//
// Qt 6.4 takes a Wayland compositor's frame answers on a thread of its own
// and does not hold the window while it does: a window hidden or destroyed
// as an answer comes in can be used after it is gone, and the program
// crashes. A window waits for its answer before it hides, held to a limit
// for a compositor that sends none (to a minimised window, say). Input
// that comes in meanwhile is kept for after.
void awaitLastFrame(QWidget* window);

// A dialog that waits for its last frame before it hides.
template <class Dialog>
class FrameSafe : public Dialog {
public:
    using Dialog::Dialog;

    void done(int result) override
    {
        awaitLastFrame(this);
        Dialog::done(result);
    }
};

} // namespace tk::desktop
