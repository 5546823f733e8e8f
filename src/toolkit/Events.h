// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Application.h"

#include <QAction>
#include <QObject>

namespace tk {

// Binds `handler` to `signal` of `sender`, the way every event handler of
// the program is bound: an exception it throws is reported by the
// application and the program goes on.
template <class Sender, class Signal, class Handler>
void bind(Sender* sender, Signal signal, Handler handler)
{
    QObject::connect(sender, signal, sender,
                     [handler] { TApplication::instance()->guard(handler); });
}

// Binds a menu entry's click. A checkable entry keeps its check mark on a
// click: only the handler changes it.
template <class Handler>
void bindClick(QAction* entry, Handler handler)
{
    QObject::connect(entry, &QAction::triggered, entry, [entry, handler] {
        if (entry->isCheckable())
            entry->setChecked(!entry->isChecked());
        TApplication::instance()->guard(handler);
    });
}

} // namespace tk
