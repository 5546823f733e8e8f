// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/Form.h"

#include <array>

class QAction;

namespace audio {
class TMediaPlayer;
} // namespace audio
namespace tk {
class TImage;
class TTimer;
} // namespace tk

constexpr int FaceCount = 27;

// The title window and main window: the title picture under the menu from
// which everything else opens. It holds the number faces and the face slots
// a game deals from, and owns the background music and its replay timer.
class TfrmMain : public tk::TForm {
    Q_OBJECT
public:
    TfrmMain();
    ~TfrmMain() override;

    tk::TImage* Tall(int k) const { return m_tall.at(k - 1); } // number face k
    tk::TImage* Pic(int k) const { return m_pic.at(k - 1); }   // face slot k

    // Copies number face k into face slot k, for every k.
    void FillFaceSlots();

    // Switches the music by the Music entry `entry` of either window: off
    // (the player stops, the replay timer with it) if it is checked, else on
    // from the piece's beginning; the entry's check mark follows.
    void switchMusic(QAction* entry);

    // Handlers.
    void FormCreate();
    void Easy1Click();
    void Exit1Click();
    void TallMeny1Click();
    void Help2Click();
    void About1Click();
    void Music2Click();
    void Timer1Timer();

    tk::TImage* Image1;
    audio::TMediaPlayer* Music1;
    tk::TTimer* Timer1;

    QAction* File1;
    QAction* NewGame1;
    QAction* Easy1;
    QAction* N1;
    QAction* Exit1;
    QAction* Options2;
    QAction* Brikker1;
    QAction* TallMeny1;
    QAction* Music2;
    QAction* Help1;
    QAction* Help2;
    QAction* About1;

private:
    void buildMenu();

    std::array<tk::TImage*, FaceCount> m_tall{};
    std::array<tk::TImage*, FaceCount> m_pic{};
};

extern TfrmMain* frmMain;
