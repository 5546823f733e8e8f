// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Unit3.h"

#include <QObject>

#include <array>

class QColor;
class QWidget;

namespace tk {
class TPanel;
} // namespace tk

// Keyboard play on the game window's board: which key does what, the
// keyboard focus on one box, and the frame that marks it.
namespace game {

enum class KeyAction {
    None,     // not a key of the board: the window handles it as any other
    Move,     // the focus moves to `box`, which at an edge is where it is
    Open,     // `box` opens, as a click on it does
    SayScore, // a screen reader says the score
};

struct KeyStep {
    KeyAction action = KeyAction::None;
    int box = 0;

    bool operator==(const KeyStep&) const = default;
};

// What `key` pressed with `modifiers` does with the focus on box `focused`
// (0 before any box had it: box 1). The arrow keys move one box and stop at
// the edges, Home and End go to box 1 and box 30, Space and Enter open the
// focused box, S has the score said. A key with any modifier is none of
// these: the keypad carries a screen reader's commands (Orca's where-am-I
// is keypad Enter), which must never open or move anything, even when the
// reader is too slow to take its key before the program sees it.
KeyStep keyStep(int focused, int key, Qt::KeyboardModifiers modifiers);

// The colour, white or black, that stands out more from `color`: the one
// with the higher contrast ratio of relative luminances. That ratio is never
// below 4.5 to 1, whatever the colour.
QColor contrastingColor(const QColor& color);

// The keyboard focus on the board's boxes and its frame. The frame marks
// the focus once the player has moved it with a key in this showing of the
// window, and never before, so that a mouse player sees the board as
// designed. The focus can also reach a box from outside the game's keys
// (from a screen reader, say); the frame follows it there.
class BoardFocus : public QObject {
public:
    BoardFocus(tk::TPanel* board, const std::array<tk::TPanel*, BoxCount>& boxes);

    int focusedBox() const { return m_focused; }
    QWidget* frame() const { return m_frame; }

    // Puts the focus on box n; the frame goes with it if it shows.
    void focusBox(int n);
    // Moves the focus to box n for a key, which shows the frame.
    void moveByKey(int n);
    // The window is shown anew: the frame waits for a key again.
    void newShowing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeFrame();

    std::array<tk::TPanel*, BoxCount> m_boxes;
    QWidget* m_frame;
    int m_focused = 0;
    bool m_frameWanted = false;
};

} // namespace game
