// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Application.h"
#include "Form.h"
#include "Pause.h"

#include <QAction>
#include <QObject>

namespace tk {

// Binds `handler` to `signal` of `sender`, the way every event handler of
// the program is bound: an exception it throws is reported by the
// application and the program goes on. No handler runs inside a pause:
// one whose signal comes then runs after it, in order with the input.
template <class Sender, class Signal, class Handler>
void bind(Sender* sender, Signal signal, Handler handler)
{
    QObject::connect(sender, signal, sender, [sender, handler] {
        if (isSleeping())
            postInput(sender, [handler] { TApplication::instance()->guard(handler); });
        else
            TApplication::instance()->guard(handler);
    });
}

// Binds a menu entry's click. A checkable entry keeps its check mark on a
// click: only the handler changes it.
//
// Like a click on a control, a menu entry's command waits for the end of
// a pause, and does nothing in a form that cannot take it (takesCommands):
// the player cannot choose it there, but a screen reader or another tool
// can trigger any entry through the accessibility bus.
template <class Handler>
void bindClick(QAction* entry, Handler handler)
{
    QObject::connect(entry, &QAction::triggered, entry, [entry, handler] {
        if (entry->isCheckable()) // Qt has flipped it already
            entry->setChecked(!entry->isChecked());
        if (isSleeping()) {
            postInput(entry, [entry] { entry->trigger(); });
            return;
        }
        if (takesCommands(entry))
            TApplication::instance()->guard(handler);
    });
}

} // namespace tk
