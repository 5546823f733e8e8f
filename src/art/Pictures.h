// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>

// The program's pictures. All of them are compiled into the program as
// resources; nothing here reads a file at run time. Each is also stored at
// twice its size: on dense screens (a device pixel ratio above 1) that one
// is given, with a device pixel ratio of 2, so that it is drawn at the same
// size in the window's own pixels and as sharp as the screen allows.
namespace art {

QImage titlePicture();    // 563 x 280, the title window's background
QImage numberFace(int k); // the numeral k, 1..27, each at its own size
QImage musicLogo();       // 121 x 61, beside the music credit
QIcon windowIcon();       // 32 x 32 (and 64 x 64), every window's icon

} // namespace art
