// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

#include <functional>

namespace tk {

// An icon that is made by `make` only when something first draws it or
// asks for its sizes, then kept. A window that is never shown, or shown
// where the desktop draws no window icons, never decodes its pictures.
// Copies share what was made.
QIcon deferredIcon(std::function<QIcon()> make);

} // namespace tk
