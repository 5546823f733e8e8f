#pragma once

#include "toolkit/Form.h"
#include "toolkit/Label.h"

#include <QPushButton>

// The help window: the keys and the rules of the game in fixed text, and
// an OK button that closes it.
class TfrmHelp : public tk::Form {
    Q_OBJECT
public:
    TfrmHelp();

    void Button1Click();

    tk::Label* Label1;
    tk::Label* Label2;
    tk::Label* Label4;
    tk::Label* Label3;
    tk::Label* Label6;
    tk::Label* Label7;
    tk::Label* Label25;
    tk::Label* Label26;
    tk::Label* Label14;
    tk::Label* Label15;
    tk::Label* Label16;
    tk::Label* Label17;
    tk::Label* Label18;
    tk::Label* Label19;
    tk::Label* Label9;
    tk::Label* Label10;
    QPushButton* Button1;
};

extern TfrmHelp* frmHelp;
