// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace tk::Fonts {

// The one face every window's text is set in. Sizes are in pixels of
// character height, as the windows are laid out in pixels: 11 for the
// ordinary text of the dialogs, 13 for their headings.
QString family();
QFont ui(int pixelSize, bool bold = false, bool underline = false);

} // namespace tk::Fonts
