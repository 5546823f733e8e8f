#include "Startup.h"

#include "dialogs/Help.h"
#include "dialogs/Unit2.h"
#include "game/Unit3.h"
#include "shell/Unit1.h"
#include "toolkit/Application.h"

namespace shell {

int runMnemora(tk::TApplication& app)
{
    int code = 0;
    try {
        app.setTitle(QStringLiteral("Mnemora"));
        app.createForm(frmMain);
        app.createForm(frmAbout);
        app.createForm(frmEasy);
        app.createForm(frmHelp);
        app.run();
    } catch (const std::exception& e) {
        app.showException(e);
        code = 1;
    }
    app.destroyForms();
    frmMain = nullptr;
    frmAbout = nullptr;
    frmEasy = nullptr;
    frmHelp = nullptr;
    return code;
}

} // namespace shell
