// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "Fonts.h"
#include "Form.h"
#include "Language.h"
#include "MessageBox.h"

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
