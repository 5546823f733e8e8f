// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPushButton;

namespace tk {

class TForm;

// How a window makes room for texts longer than those it was laid out for
// (another language's), once its texts are set. English, for which every
// window was laid out, fits as it is and changes nothing. For the others:
// - a label keeps its top-left corner and widens up to its right-hand
//   neighbour, or to the window's inner margin when it has none;
// - a label that needs more than that pushes its neighbour to the right,
//   and with it every control of the neighbour's column (those with the
//   same left edge), only as far as its text needs: the score bar's
//   numbers and the help window's keys;
// - a text still too wide wraps: within its laid-out width where it was
//   laid out wrapped (a paragraph), else within the room it has; the
//   controls below it move down, and the window grows in height, where
//   that is allowed;
// - a button widens about its centre.
// Nothing is set in a smaller font, clipped or elided. The window never
// grows in width; one that may not grow at all (the game window) keeps
// every text on one line.
enum class TextGrowth {
    Fixed,  // the window keeps its size
    Taller, // the window may grow in height
};

void fitTexts(TForm& form, TextGrowth growth);

// What a button's caption needs: its text with the style's margins.
int buttonTextWidth(const QPushButton* button);

} // namespace tk
