// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>

// The number faces: the numerals 1 to 27 as wooden block figures.
namespace artgen::faces {

constexpr int Count = 27;

// Pixel size of face k (1..27); each face has its own.
QSize size(int k);

// Face k at its own size times `ratio` (2 for dense screens).
QImage draw(int k, int ratio = 1);

// All faces for a reviewer: each at its own size beside the same picture
// stretched to 80 x 80 on the navy board, as the game shows it.
QImage contactSheet(const QImage (&faces)[Count]);

} // namespace artgen::faces
