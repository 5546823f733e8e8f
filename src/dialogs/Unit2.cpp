#include "Unit2.h"

TfrmAbout* frmAbout = nullptr;

TfrmAbout::TfrmAbout()
{
    setWindowTitle(QStringLiteral("About Mnemora"));
    setBorder(Border::ToolWindow);
    setClientSize(298, 362);
}
