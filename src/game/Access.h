// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TfrmEasy;

namespace game {

// Makes the game window readable and playable through assistive technology
// (a screen reader on the accessibility bus):
// - each box is a button named by its place, "Box 7", and, once open, by
//   its numeral too, "Box 7: 12"; its description says "closed" or "open";
//   its press action opens it as a click does;
// - the board is a table of 6 columns and 5 rows of boxes;
// - the score bar is a status bar of three values read with their captions,
//   "Points: 20", "Time: 31", "Attempt: 2", each announcing its changes.
// Installing twice does nothing more.
void installAccess();

// Has the screen reader tell the player what happens on the board of
// `form`: each face opened, the result of each turn with the points, a new
// deal.
void narrate(TfrmEasy* form);

// Has the screen reader say the score, spokenScore().
void sayScore(TfrmEasy* form);

// The score as a screen reader says it: "35 points, 61 seconds, 3 attempts".
QString spokenScore();

} // namespace game
