#include "Application.h"

#include "Form.h"
#include "MessageBox.h"

namespace tk {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The program ends when its main form closes, not when the last
    // window happens to be gone.
    setQuitOnLastWindowClosed(false);
}

Application::~Application()
{
    destroyForms();
}

Application* Application::instance()
{
    return static_cast<Application*>(QCoreApplication::instance());
}

void Application::setTitle(const QString& title)
{
    m_title = title;
    setApplicationName(title);
}

void Application::adopt(Form* form)
{
    m_forms.append(form);
    if (!m_mainForm)
        m_mainForm = form;
}

int Application::run()
{
    if (!m_mainForm)
        return 0;
    m_mainForm->show();
    return exec();
}

void Application::destroyForms()
{
    while (!m_forms.isEmpty()) {
        QPointer<Form> form = m_forms.takeLast();
        delete form.data();
    }
}

QString Application::exceptionText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void Application::showException(const std::exception& e)
{
    MessageBox::show(exceptionText(QString::fromUtf8(e.what())), m_title, MessageBox::Icon::Stop);
}

bool Application::notify(QObject* receiver, QEvent* event)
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
