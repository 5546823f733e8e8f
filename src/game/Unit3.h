// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/ColorDialog.h"
#include "toolkit/Form.h"

#include <array>
#include <cstdint>

class QAction;

namespace game {
class Access;
class BoardFocus;
} // namespace game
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

    // Keyboard play (game/Keyboard.h). The keyboard focus is on one box
    // once a game is dealt: the arrow keys, Home and End move it, Space and
    // Enter open that box the way a click on it does; S has a screen reader
    // say the score. A frame marks the focus once a key has moved it.
    int focusedBox() const;
    void focusBox(int n);
    QWidget* focusFrame() const;

    // What a screen reader gets of this window (game/Access.h); none while
    // the window is being built.
    game::Access* access() const { return m_access; }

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
    // What happens to the board, for those who tell it (a screen reader).
    // A new game is about to be dealt, and has been dealt.
    void dealing();
    void dealt();
    // Box n's face has been shown: the box is open. And box n's face has
    // been hidden: the box closed again, or a deal closed it.
    void boxShown(int n);
    void boxHidden(int n);
    // The second box of a turn shows another face than the first: the
    // pause begins, and the turn fails.
    void turnFailing(int first, int second);
    // The turn of boxes `first` and `second` has been settled and scored:
    // both are still open after a pair, closed again after a failed turn.
    void turnSettled(int first, int second);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildScoreBar();
    void buildBoard();
    void buildMenu();
    void hideFace(int n);

    std::array<tk::TPanel*, BoxCount> m_panels{};
    std::array<tk::TImage*, BoxCount> m_images{};
    game::BoardFocus* m_focus = nullptr;
    game::Access* m_access = nullptr;
    quint64 m_deal = 0; // counts the deals, so that a turn knows its own
};

extern TfrmEasy* frmEasy;
