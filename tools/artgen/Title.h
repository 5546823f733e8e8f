// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The title picture: "Mnemora" in raised script on pink marble, 563 x 280
// times `ratio` (2 for dense screens).
namespace artgen::title {

QImage draw(int ratio = 1);

} // namespace artgen::title
