// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Writers.h"

#include <QByteArray>
#include <QImage>

// The window icon, a smiling face.
namespace artgen::icon {

// The 32 x 32 icon as drawn pixel by pixel in 16 colours.
writers::Icon16 pixels();

// The 16-colour icon as a picture (transparent outside the face).
QImage toImage(const writers::Icon16& icon);

// The face set pixel by pixel at 16, 22, 24 or 32 pixels (in the three
// colours, transparent outside); at other sizes drawn smoothly.
QImage pixelArt(int size);

// The same face drawn smoothly at any size, for the desktop's icon theme.
QImage drawSmooth(int size);

// ... and as scalable vector graphics.
QByteArray svg();

} // namespace artgen::icon
