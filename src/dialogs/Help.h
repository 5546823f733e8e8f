// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/Form.h"
#include "toolkit/Label.h"

#include <QPushButton>

// The help window: the keys and the rules of the game in fixed text, and
// an OK button that closes it.
class TfrmHelp : public tk::TForm {
    Q_OBJECT
public:
    TfrmHelp();

    void Button1Click();

    tk::TLabel* Label1;
    tk::TLabel* Label2;
    tk::TLabel* Label4;
    tk::TLabel* Label3;
    tk::TLabel* Label6;
    tk::TLabel* Label7;
    tk::TLabel* Label25;
    tk::TLabel* Label26;
    tk::TLabel* Label14;
    tk::TLabel* Label15;
    tk::TLabel* Label16;
    tk::TLabel* Label17;
    tk::TLabel* Label18;
    tk::TLabel* Label19;
    tk::TLabel* Label9;
    tk::TLabel* Label10;
    QPushButton* Button1;
};

extern TfrmHelp* frmHelp;
