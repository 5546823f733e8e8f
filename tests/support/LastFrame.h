// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Waits until the compositor has answered the last frame `window` sent, on
// Wayland; elsewhere it returns at once.
//
// Qt 6.4's Wayland client takes those answers on a thread of its own and
// can use a window after it is freed when the window hides just as its
// answer comes in. Showing and closing windows by the hundred meets that
// now and then; a test that does so closes each window only after this.
inline void awaitLastFrame(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (!handle || !handle->isVisible()
        || QGuiApplication::platformName() != QLatin1String("wayland"))
        return;

    class UpdateRequestSeen : public QObject {
    public:
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            seen = seen || event->type() == QEvent::UpdateRequest;
            return false;
        }
    } request;

    // A window is asked to draw only once its last frame is answered; with
    // updates off it then draws nothing, so no new frame follows.
    window->setUpdatesEnabled(false);
    handle->installEventFilter(&request);
    handle->requestUpdate();
    if (!QTest::qWaitFor([&] { return request.seen; }))
        qWarning("No answer to the last frame of %s; closing it anyway",
                 qPrintable(window->objectName()));
    handle->removeEventFilter(&request);
    // The answering thread hands the answer over while it still holds the
    // window's frame lock; asking to draw again takes that lock, so it
    // returns only once that thread is done with the window.
    handle->requestUpdate();
    window->setUpdatesEnabled(true);
}
