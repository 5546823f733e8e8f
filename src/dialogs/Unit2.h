#pragma once

#include "toolkit/Form.h"

class TfrmAbout : public tk::Form {
    Q_OBJECT
public:
    TfrmAbout();
};

extern TfrmAbout* frmAbout;
