#include "Help.h"

TfrmHelp* frmHelp = nullptr;

TfrmHelp::TfrmHelp()
{
    setWindowTitle(QStringLiteral("Help"));
    setBorder(Border::ToolWindow);
    setClientSize(529, 386);
}
