// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

// A left click at `pos` of `w`, delivered at once, or queued as the window
// system queues input while the thread is blocked: for the window, which
// hands it on (or not) when it is handled, to whatever lies there then.
inline void deliverClick(QWidget* w, QPoint pos, bool queued)
{
    if (queued) {
        QPointer<QWidget> window = w->window();
        const QPoint at = w->mapTo(window, pos);
        QMetaObject::invokeMethod(
            window,
            [window, at] {
                if (window && window->windowHandle())
                    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
            },
            Qt::QueuedConnection);
        return;
    }
    const QPointF at(pos);
    const QPointF global(w->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}
