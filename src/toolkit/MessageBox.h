// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace tk::MessageBox {

enum class Icon { None, Stop };

// An application-modal message box with one OK button; returns once the
// player has dismissed it. Other windows take no input meanwhile, while
// timers keep ticking.
// An application-modal message box over `opener`, the window it belongs
// to; by default the window that is active (the modal one first). A screen
// reader reads the text followed by `spokenDetail`, if given, which the box
// does not show.
void show(const QString& text, const QString& caption, Icon icon = Icon::None,
          QWidget* opener = nullptr, const QString& spokenDetail = {});

} // namespace tk::MessageBox
