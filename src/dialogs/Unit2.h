// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/Bevel.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"

#include <QPushButton>

// The about window: the product, its version, the copyright line and the
// credits for the pictures and the music, and an OK button, the default one,
// that closes it.
class TfrmAbout : public tk::TForm {
    Q_OBJECT
public:
    TfrmAbout();

    void OKButtonClick();

    tk::TPanel* Panel1;
    tk::TImage* ProgramIcon;
    tk::TLabel* ProductName;
    tk::TLabel* Version;
    tk::TLabel* Copyright;
    tk::TLabel* Label1;
    tk::TLabel* Label2;
    tk::TLabel* Label3;
    tk::TLabel* Label4;
    tk::TLabel* Label8;
    tk::TImage* Image1;
    tk::TLabel* Label7;
    tk::TBevel* Bevel1;
    QPushButton* OKButton;
};

extern TfrmAbout* frmAbout;
