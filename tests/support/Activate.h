// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Makes `window` the active window, as the window system does when the
// player brings it to the front, and says whether it is. On Wayland only
// the compositor activates windows, and a headless one, with no seat, never
// does: there the test tells Qt itself, as the compositor's activation
// would.
inline bool activate(QWidget* window)
{
    window = window->window();
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        if (!QTest::qWaitForWindowExposed(window))
            return false;
        // Qt 6.5 deprecated this for activateWindow(), which only asks the
        // compositor; no public call changes Qt's own idea instead.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(window);
        QT_WARNING_POP
        return QApplication::activeWindow() == window;
    }
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
