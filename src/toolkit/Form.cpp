// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "Application.h"
#include "Desktop.h"
#include "Pause.h"
#include "Timer.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

#include <xcb/xcb.h>

namespace tk {

namespace {

// The frame the window manager last drew, by kind of border: the guess for
// a form whose window manager does not say beforehand what it will draw.
std::optional<QMargins> lastFrame[2];

std::optional<QMargins>& lastFrameOf(TForm::Border border)
{
    return lastFrame[border == TForm::Border::Single ? 0 : 1];
}

// A window manager that draws one kind of frame differently from the other
// mostly differs in the title bar's height: the other kind's frame is a
// better guess than none.
QMargins guessedFrame(TForm::Border border)
{
    const auto other =
        border == TForm::Border::Single ? TForm::Border::ToolWindow : TForm::Border::Single;
    return lastFrameOf(border).value_or(lastFrameOf(other).value_or(QMargins()));
}

// How long a window's first paint waits for the window manager to say what
// frame it drew, and then to carry out the move that puts that frame in
// place; past that the window is painted where it stands.
constexpr int kFrameWaitMs = 2000;
constexpr int kFramePollMs = 10;
constexpr int kMoveWaitMs = 500;

// Another X client may destroy a window of the program (xdotool's
// windowclose does, or a desktop tool tidying up). Qt then keeps a window
// that is gone for good: a modal form would wait for a close that never
// comes, its opener blocked behind it. So a form whose window the window
// system destroys is closed, as a click on its close box closes it: after
// a pause, if one runs.
class LostWindows final : public QAbstractNativeEventFilter {
public:
    // The window it belonged to takes the keyboard back, as it does when
    // the window manager sees a window close: the focus went with the
    // window that is gone, and the window manager may not give it back.
    static void closeLost(TForm* form)
    {
        const QPointer<QWindow> opener =
            form->windowHandle() ? form->windowHandle()->transientParent() : nullptr;
        form->close();
        if (opener && opener->isVisible())
            opener->requestActivate();
    }

    static void watch()
    {
        static LostWindows filter;
        static bool installed = false;
        if (!std::exchange(installed, true)
            && QGuiApplication::platformName() == QLatin1String("xcb"))
            QCoreApplication::instance()->installNativeEventFilter(&filter);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto window = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<TForm*>(top);
            if (form && form->internalWinId() == window)
                postInput(form, [form] { closeLost(form); });
        }
        return false;
    }
};

} // namespace

TForm::TForm(QWidget* parent)
    : QMainWindow(parent)
    , m_client(new QWidget(this))
{
    LostWindows::watch();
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

QPoint TForm::keptInside(const QRect& frame, const QRect& area)
{
    auto along = [](int place, int length, int start, int room) {
        if (length >= room)
            return start;
        return std::clamp(place, start, start + room - length);
    };
    return {along(frame.x(), frame.width(), area.x(), area.width()),
            along(frame.y(), frame.height(), area.y(), area.height())};
}

// The size is the one the layout fixes, not the last one the window system
// reported: a busy KWin reports the size a window was made at after the
// program has resized it.
QPoint TForm::framePlace(const QMargins& frame) const
{
    QRect outer(m_designedPos, minimumSize().grownBy(frame));
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return outer.topLeft();
    if (m_position == Position::ScreenCenter)
        outer.moveCenter(screen->geometry().center());
    return keptInside(outer, screen->availableGeometry());
}

// The design places the frame that the window manager draws, and that
// frame is known only once the window manager has drawn it. So it is asked
// beforehand what it will draw; where it cannot say (KWin does not answer
// such requests), the frame it drew last time stands in, and when the
// window first shows, its frame is read and, if the guess was wrong, the
// window is moved once, before it is painted, so that the player never sees
// it anywhere else. The client area is what gets placed, not the frame:
// window managers agree on where a client area goes (static gravity), less
// on frames. Qt marks the place as the program's own (USPosition), so a
// window manager's placement policy leaves it alone.
//
// Holding back the paint is not enough where the frame was guessed: the
// window manager draws its frame as it maps the window, and a compositing
// one (KWin) shows it, around an empty client area, until the move. Such a
// window is mapped see-through and made opaque once it stands in its place.
void TForm::place()
{
    QWindow* window = windowHandle();
    if (!window)
        return;
    const auto announced = desktop::announcedFrame(window);
    if (announced)
        lastFrameOf(m_border) = *announced;
    const QMargins frame = guessedFrame(m_border);
    // setGeometry() places the client area; move() would place what Qt
    // takes for the frame, which before the window is mapped is nothing.
    setGeometry(QRect(framePlace(frame) + QPoint(frame.left(), frame.top()), minimumSize()));
    m_seeThrough = !announced && desktop::saysDrawnFrame(window);
    if (m_seeThrough)
        setWindowOpacity(0.0);
    m_placing = Placing::AtFirstExposure;
    window->installEventFilter(this);
}

// The window stands in its place: it is painted from now on, and shown.
// Made opaque only after the event that paints it, so that the window
// manager never shows its frame around nothing.
void TForm::placed()
{
    m_placing = Placing::Done;
    if (QWindow* window = windowHandle())
        window->removeEventFilter(this);
    if (!std::exchange(m_seeThrough, false))
        return;
    QMetaObject::invokeMethod(
        this, [this] { setWindowOpacity(1.0); }, Qt::QueuedConnection);
}

// Returns whether the window's paint is held back: while the frame is not
// yet said, and while the window moves into its place.
bool TForm::settle()
{
    QWindow* window = windowHandle();
    const bool said = desktop::saysDrawnFrame(window);
    const auto drawn = said ? desktop::drawnFrame(window) : std::nullopt;
    if (said && !drawn && !m_frameDeadline.hasExpired()) {
        m_placing = Placing::AwaitingFrame;
        QTimer::singleShot(kFramePollMs, this, [this] {
            if (m_placing == Placing::AwaitingFrame && !settle())
                paintHeldBack();
        });
        return true;
    }
    const QMargins frame = drawn.value_or(window->frameMargins());
    lastFrameOf(m_border) = frame;
    const QPoint wanted = framePlace(frame) + QPoint(frame.left(), frame.top());
    const bool moves = geometry().topLeft() != wanted;
    if (moves)
        setGeometry(QRect(wanted, minimumSize()));
    // Only an X11 window manager answers a move with one of its own; on
    // Wayland the compositor places the window and nothing is held back.
    if (!moves || !drawn) {
        placed();
        return false;
    }
    m_placing = Placing::Moving;
    m_wanted = wanted;
    QTimer::singleShot(kMoveWaitMs, this, [this] {
        if (m_placing == Placing::Moving)
            paintHeldBack();
    });
    return true;
}

void TForm::paintHeldBack()
{
    placed();
    QWindow* window = windowHandle();
    if (!window || !window->isExposed())
        return;
    QExposeEvent exposed(QRect(QPoint(), window->size()));
    QCoreApplication::sendEvent(window, &exposed);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && m_placing != Placing::Done) {
        const bool exposure = event->type() == QEvent::Expose;
        if (m_placing == Placing::AtFirstExposure && exposure && windowHandle()->isExposed()) {
            m_frameDeadline.setRemainingTime(kFrameWaitMs);
            if (settle())
                return true;
        } else if (m_placing != Placing::AtFirstExposure && exposure) {
            return true;
        } else if (m_placing == Placing::Moving && event->type() == QEvent::Move
                   && windowHandle()->position() == m_wanted) {
            // The window manager has carried out the move (a move it was
            // still reporting from before, KWin's, does not count): the
            // window is painted in its place, once Qt has taken it in.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_placing == Placing::Moving)
                        paintHeldBack();
                },
                Qt::QueuedConnection);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Laid out (the menu bar counted) before the window system's window is
// made, so that it is made at the size it is shown at.
void TForm::setVisible(bool visible)
{
    if (visible && layout())
        layout()->activate();
    QMainWindow::setVisible(visible);
}

void TForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        place();
    QMainWindow::showEvent(event);
}

void TForm::showModal(TForm* opener)
{
    QEventLoop loop;
    m_modalLoop = &loop;
    setEnabled(true);
    setWindowModality(Qt::ApplicationModal);
    // The window system keeps a window above the one it belongs to, and
    // the window manager names that one (WM_TRANSIENT_FOR on X11, the
    // parent on Wayland); without it, a click on the opener raises the
    // opener over this window, which then waits hidden behind it. Only
    // the window system's link: the application still owns both.
    if (opener && opener->windowHandle()) {
        winId();
        windowHandle()->setTransientParent(opener->windowHandle());
    }
    show();
    loop.exec();
    m_modalLoop = nullptr;
}

void TForm::changeEvent(QEvent* event)
{
    // Every form has a fixed size, so none is maximised or made full
    // screen, whoever asks: Qt's own title bar on Wayland offers it.
    constexpr Qt::WindowStates larger = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && (windowState() & larger))
        setWindowState(windowState() & ~larger);
    QMainWindow::changeEvent(event);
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

bool takesCommands(const QObject* control)
{
    const TForm* form = nullptr;
    for (const QObject* o = control; o && !form; o = o->parent())
        form = qobject_cast<const TForm*>(o);
    if (!form)
        return true;
    const QWidget* modal = QApplication::activeModalWidget();
    return form->isEnabled() && (!modal || modal == form);
}

} // namespace tk
