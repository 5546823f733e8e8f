// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// The logo of the synthesiser that made the music, shown beside the music
// credit in the about window: 121 x 61 times `ratio` (2 for dense screens),
// light and yellow-orange on black.
namespace artgen::logo {

// The synthesiser's name as the logo and the credit spell it.
inline const QString toolName = QStringLiteral("Mnemora Synth");

QImage draw(int ratio = 1);

} // namespace artgen::logo
