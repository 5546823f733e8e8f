// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/ColorDialog.h"
#include "toolkit/Form.h"

#include <array>
#include <cstdint>

class QAction;

namespace tk {
class TImage;
class TLabel;
class TPanel;
class TTimer;
} // namespace tk

// The game's counters: one set for the whole run, outliving every game
// window.
extern std::int32_t OpenedBox; // box opened first in this turn; 0: none
extern std::int32_t Points;
extern std::int32_t Attempts; // failed turns
extern std::int32_t ElapsedSeconds;

constexpr std::int32_t MismatchDelay = 1500; // ms a failed pair stays open
constexpr std::int32_t MismatchPenalty = 5;
constexpr std::int32_t MatchPoints = 20;

constexpr int BoxCount = 30;
constexpr int BoardColumns = 6;
constexpr int BoardRows = 5;

// The game window: a board of 30 boxes below a score bar. Box N is the
// panel Panel(N) holding the face image Image(N); the box is open exactly
// when its image is visible, and its pair number is the image's tag.
class TfrmEasy : public tk::TForm {
    Q_OBJECT
public:
    TfrmEasy();

    tk::TPanel* Panel(int n) const { return m_panels.at(n - 1); }
    tk::TImage* Image(int n) const { return m_images.at(n - 1); }
    // The number of the box whose panel `object` is; 0 for anything else.
    int boxNumber(const QObject* object) const;

    // Keyboard play. The keyboard focus is on one box once a game is dealt:
    // the arrow keys, Home and End move it, Space and Enter open that box
    // the way a click on it does; S has a screen reader say the score. The
    // keypad is left to the screen reader, whose commands it carries: no
    // key of it acts on the board. A frame marks the focus once the player has
    // moved it with a key in this showing of the window, and never before,
    // so that a mouse player sees the board as designed.
    int focusedBox() const { return m_focusedBox; }
    void focusBox(int n);
    QWidget* focusFrame() const { return m_focusFrame; }

    // Handlers.
    void NewGame1Click();
    void ShuffleBoard();
    void PanelClick(int k); // bound to the click of each of the 30 boxes
    void Timer1Timer();
    void Music1Click();
    void Farge1Click();
    void Back2Click();

    tk::TPanel* pnlEasy;
    tk::TPanel* pnlScore;
    tk::TLabel* lblScore;
    tk::TLabel* lblScorePoints;
    tk::TLabel* lblTime;
    tk::TLabel* lblTimer;
    tk::TLabel* lblTries;
    tk::TLabel* lblTriesCount;
    tk::TImage* Temp;
    tk::TTimer* Timer1;
    tk::TColorDialog ColorDialog1;

    QAction* Back1;
    QAction* NewGame1;
    QAction* N1;
    QAction* Back2;
    QAction* Valg1;
    QAction* Farge1;
    QAction* Music1;

signals:
    // A new game is about to be dealt, and has been dealt.
    void dealing();
    void dealt();
    // The turn of boxes `first` and `second` has been settled and scored:
    // both are still open after a pair, closed again after a failed turn.
    void turnEnded(int first, int second);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeFocusFrame();
    void buildScoreBar();
    void buildBoard();
    void buildMenu();

    std::array<tk::TPanel*, BoxCount> m_panels{};
    std::array<tk::TImage*, BoxCount> m_images{};
    int m_focusedBox = 0;
    bool m_focusFrameWanted = false;
    QWidget* m_focusFrame = nullptr;
};

extern TfrmEasy* frmEasy;
