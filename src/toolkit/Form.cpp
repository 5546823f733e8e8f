#include "Form.h"

#include "Application.h"
#include "Timer.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace tk {

TForm::TForm(QWidget* parent)
    : QMainWindow(parent)
    , m_client(new QWidget(this))
{
    setCentralWidget(m_client);
    m_client->setAutoFillBackground(true);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setBorder(Border::Single);
}

TForm::~TForm() = default;

void TForm::setClientSize(int width, int height)
{
    m_client->setFixedSize(width, height);
    adjustSize();
}

QSize TForm::clientSize() const
{
    return m_client->size();
}

void TForm::setBorder(Border border)
{
    m_border = border;
    Qt::WindowFlags flags =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (border == Border::Single)
        flags |= Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
    else
        flags |= Qt::Tool;
    setWindowFlags(flags);
}

void TForm::setPosition(Position position, QPoint designed)
{
    m_position = position;
    m_designedPos = designed;
}

void TForm::setColor(const QColor& color)
{
    QPalette pal = m_client->palette();
    pal.setColor(QPalette::Window, color);
    m_client->setPalette(pal);
}

QColor TForm::color() const
{
    return m_client->palette().color(QPalette::Window);
}

void TForm::setDefaultButton(QPushButton* button)
{
    if (m_defaultButton)
        m_defaultButton->setDefault(false);
    m_defaultButton = button;
    if (!button)
        return;
    button->setDefault(true);
    if (m_enterBound)
        return;
    m_enterBound = true;
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (m_defaultButton && m_defaultButton->isEnabled())
                m_defaultButton->click();
        });
    }
}

void TForm::place()
{
    if (m_position == Position::Designed) {
        move(m_designedPos);
        return;
    }
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
}

void TForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        place();
    QMainWindow::showEvent(event);
}

void TForm::showModal()
{
    QEventLoop loop;
    m_modalLoop = &loop;
    setEnabled(true);
    setWindowModality(Qt::ApplicationModal);
    show();
    loop.exec();
    m_modalLoop = nullptr;
}

void TForm::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    if (m_modalLoop) {
        // The modal show ends once control is back in its loop, and other
        // events of this pass may be handled before that: a form that has
        // closed takes no more input and its timers no longer tick.
        setEnabled(false);
        for (TTimer* timer : findChildren<TTimer*>())
            timer->setEnabled(false);
        m_modalLoop->quit();
    } else if (TApplication::instance() && TApplication::instance()->mainForm() == this) {
        QCoreApplication::quit();
    }
}

} // namespace tk
