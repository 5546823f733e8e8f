// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QString>

#include <exception>

namespace tk {

// The application object: one per process. It keeps the title used for its
// own message boxes, owns every form made through createForm() and destroys
// what is left of them at the end, and reports exceptions that escape an
// event handler instead of letting them end the program.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    static TApplication* instance();

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    // Creates a form of class T into `ref`. The variable points to the new
    // form before its creation handler (FormCreate, where the class has one)
    // runs; if building the form throws, the variable is null and the
    // exception goes on to the caller. An exception from the creation
    // handler is reported and creation goes on. The first form created
    // becomes the main form.
    template <class T>
    void createForm(T*& ref)
    {
        ref = nullptr;
        T* form = new T();
        ref = form;
        adopt(form);
        if constexpr (requires { form->FormCreate(); })
            guard([form] { form->FormCreate(); });
    }

    TForm* mainForm() const { return m_mainForm; }

    // The forms the application owns, oldest first; a form destroyed
    // before the end takes itself off.
    const QList<TForm*>& forms() const { return m_forms; }

    // Shows the main form and dispatches events until it closes.
    int run();

    // Destroys the forms the application still owns, newest first.
    void destroyForms();

    // The end of the process, once the program has torn down what is its
    // own: returns `code`, for main() to return, except on Wayland, where
    // the process ends here with it (see Application.cpp).
    int finish(int code);

    // Runs `handler`, reporting any exception of the std::exception family
    // it throws. Every event handler of the program runs through this.
    template <class F>
    void guard(F&& handler)
    {
        try {
            handler();
        } catch (const std::exception& e) {
            showException(e);
        }
    }

    // The standard exception report: a stop-icon message box captioned with
    // the title, showing the message with a full stop added where needed.
    void showException(const std::exception& e);
    static QString exceptionText(const QString& message);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void adopt(TForm* form);
    void keepModalOnTop(QWindow* focused);

    QString m_title;
    QPointer<TForm> m_mainForm;
    QList<TForm*> m_forms;
};

} // namespace tk
