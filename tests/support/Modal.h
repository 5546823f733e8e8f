// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

// Whether `w` is shown application-modal and above every other window: what
// a modal show looks like to Qt, whatever the toolkit keeps.
inline bool isShownModal(const QWidget& w)
{
    return w.isVisible() && w.windowModality() == Qt::ApplicationModal
        && QApplication::activeModalWidget() == &w;
}

// Hands every window that becomes the active modal window while it lives
// to `answer`, once. Modal windows run their own loops, so a test acts on
// them from a timer like this one.
class ModalAnswerer : public QObject {
public:
    using Answer = std::function<void(QWidget*)>;

    explicit ModalAnswerer(Answer answer)
        : m_answer(std::move(answer))
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != m_last) {
                m_last = modal;
                m_answer(modal);
            }
        });
        m_poll.start(5);
    }

private:
    Answer m_answer;
    QTimer m_poll;
    QPointer<QWidget> m_last;
};

// What a message box showed.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

// Dismisses every message box that opens while it lives, and keeps what
// each one showed. `during` runs while the box is open, before it closes.
class MessageBoxCatcher {
public:
    explicit MessageBoxCatcher(std::function<void()> during = {})
        : m_during(std::move(during))
        , m_answerer([this](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                return;
            boxes.append({box->windowTitle(), box->text(), box->icon()});
            if (m_during)
                m_during();
            box->button(QMessageBox::Ok)->click();
        })
    {}

    QList<SeenBox> boxes;

private:
    std::function<void()> m_during;
    ModalAnswerer m_answerer;
};
