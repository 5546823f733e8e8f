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
class TfrmAbout : public tk::Form {
    Q_OBJECT
public:
    TfrmAbout();

    void OKButtonClick();

    tk::Panel* Panel1;
    tk::Image* ProgramIcon;
    tk::Label* ProductName;
    tk::Label* Version;
    tk::Label* Copyright;
    tk::Label* Label1;
    tk::Label* Label2;
    tk::Label* Label3;
    tk::Label* Label4;
    tk::Label* Label8;
    tk::Image* Image1;
    tk::Label* Label7;
    tk::Bevel* Bevel1;
    QPushButton* OKButton;
};

extern TfrmAbout* frmAbout;
