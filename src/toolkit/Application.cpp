// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "Fonts.h"
#include "Form.h"
#include "Language.h"
#include "MessageBox.h"
#include "Pause.h"

#include <QWindow>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace tk {

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The program ends when its main form closes, not when the last
    // window happens to be gone.
    setQuitOnLastWindowClosed(false);
    // The player's language, if it was chosen before the application
    // object existed.
    language::install();
    // Every text in the one face of the forms: the menus, message boxes
    // and the colour picker too, at the size the desktop gives them.
    QFont font = QApplication::font();
    font.setFamilies({Fonts::family()});
    setFont(font);
    // No screen reader's or other tool's action slips into a pause.
    guardAccessibilityCommands();
    connect(this, &QGuiApplication::focusWindowChanged, this, &TApplication::keepModalOnTop);
}

// A desktop can hide a modal window on its own: KWin's title bar on
// Wayland offers every window minimise, and no protocol lets a program
// turn it off; Qt's own title bar there always draws it. The windows
// below it would then wait for a window nobody sees. So whenever one of
// them becomes active (KWin activates it itself as the modal window goes,
// a click or the task bar does otherwise), the modal window is brought
// back on top of it and takes the focus, as KWin does on X11 for the
// windows it knows are modal.
void TApplication::keepModalOnTop(QWindow* focused)
{
    QWindow* modal = QGuiApplication::modalWindow();
    if (!focused || !modal || focused == modal)
        return;
    for (QWindow* below = modal->transientParent(); below; below = below->transientParent()) {
        if (below == focused) {
            modal->requestActivate();
            return;
        }
    }
}

TApplication::~TApplication()
{
    destroyForms();
}

TApplication* TApplication::instance()
{
    return static_cast<TApplication*>(QCoreApplication::instance());
}

void TApplication::setTitle(const QString& title)
{
    m_title = title;
    setApplicationName(title);
}

void TApplication::adopt(TForm* form)
{
    m_forms.append(form);
    connect(form, &QObject::destroyed, this, [this, form] { m_forms.removeOne(form); });
    if (!m_mainForm)
        m_mainForm = form;
}

int TApplication::run()
{
    if (!m_mainForm)
        return 0;
    m_mainForm->show();
    return exec();
}

void TApplication::destroyForms()
{
    while (!m_forms.isEmpty())
        delete m_forms.takeLast();
}

// Qt's Wayland client stops its two event threads one after the other as
// the application object goes, and now and then the second waits for good
// in wl_display_read_events() for a read that nobody will finish (as far
// as Qt's source shows, one the first left prepared when it was told to
// stop), so the process never ends (Qt 6.4: 9 of 60 runs of two test
// programs on a loaded machine). So on Wayland the process ends before that teardown:
// the forms go first, as they would, and what is left of the connection
// and the threads goes with the process. Built with the address sanitizer,
// the leak check that would run at exit runs here.
int TApplication::finish(int code)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return code;
    destroyForms();
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::_Exit(code);
}

QString TApplication::exceptionText(const QString& message)
{
    // Only a last character that sorts after '.' gets one: "!" and ")" end
    // a message as they are, a letter, a digit or "/" gets the full stop.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void TApplication::showException(const std::exception& e)
{
    MessageBox::show(exceptionText(QString::fromUtf8(e.what())), m_title, MessageBox::Icon::Stop);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // Handlers are guarded where they are bound; this catches whatever
    // escapes the rest (a paint or a layout, say), so that one failing
    // event never ends the program.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showException(e);
        return false;
    }
}

} // namespace tk
