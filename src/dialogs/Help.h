#pragma once

#include "toolkit/Form.h"

class TfrmHelp : public tk::Form {
    Q_OBJECT
public:
    TfrmHelp();
};

extern TfrmHelp* frmHelp;
