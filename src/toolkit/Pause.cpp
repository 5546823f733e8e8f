// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pause.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// The pause of a failed turn holds the game: both faces stay on screen and
// nothing the player, the window system or an assistive tool asks for is
// done until it ends. It is a local event loop (see the clock), so the
// desktop is still answered: the frames that show the second face go out,
// the sound plays on, a screen reader's questions are answered. What would
// run the program's own code waits instead, and runs after the pause in the
// order it came, as clicks do:
// - input events (mouse, keys, touch, tablet), before any widget sees them;
// - the window system's requests to close a window (a click on its close
//   box), which would end a window or the program under the handler that
//   paused;
// - the program's own queued input (postInput) and its timers' rings;
// - the actions of the accessibility bus (a screen reader's, a voice
//   control's or a test tool's press on a box, a menu entry or a button,
//   a change of focus, selection, text or value). Qt's bridge carries them
//   out as soon as they arrive, from whatever loop runs: inside the pause a
//   menu entry would open a modal window in the middle of the paused
//   handler, or deal a new game under the turn that is being scored. The
//   bridge's questions (names, states, texts, places) are still answered at
//   once: a screen reader that waits 1.5 s for them gives up.

namespace tk {

namespace {

class Hold final : public QObject {
public:
    static Hold& instance()
    {
        static auto* const hold = new Hold; // lives as long as the program
        return *hold;
    }

    bool holding() const { return m_depth > 0; }

    void begin()
    {
        if (m_depth++ == 0)
            QCoreApplication::instance()->installEventFilter(this);
    }

    // Queues what was held, in order; it is handled once the thread is back
    // in its event loop.
    void end()
    {
        if (--m_depth > 0)
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        for (Held& held : std::exchange(m_held, {})) {
            if (!held.receiver)
                continue;
            if (held.event)
                QCoreApplication::postEvent(held.receiver, held.event.release());
            else
                QMetaObject::invokeMethod(held.receiver, std::move(held.call),
                                          Qt::QueuedConnection);
        }
    }

    void hold(QObject* receiver, std::function<void()> call)
    {
        m_held.push_back({receiver, nullptr, std::move(call)});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isInput(watched, event))
            return false;
        m_held.push_back({watched, std::unique_ptr<QEvent>(event->clone()), {}});
        // Taken: an input event goes no further (to the parent widget), a
        // close request closes nothing yet.
        event->setAccepted(event->type() != QEvent::Close);
        return true;
    }

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
        std::function<void()> call;
    };

    static bool isInput(const QObject* receiver, const QEvent* event)
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease: return true;
        case QEvent::Close:
            // A click on a window's close box, as the window system passes
            // it on (on Wayland it is no input event to Qt).
            return receiver->isWindowType() && event->spontaneous();
        default: return false;
        }
    }

    int m_depth = 0;
    std::vector<Held> m_held;
};

// Where Qt's bridge answers the accessibility bus: one object for the
// whole tree of accessible objects, on a connection of its own.
const QString BridgeConnection = QStringLiteral("a11y");
const QString BridgePath = QStringLiteral("/org/a11y/atspi/accessible");

// Whether a call on the accessibility bus changes something (an action, a
// focus, a selection, a text, a value), rather than asking something.
// AT-SPI names its commands by their verb; every member of EditableText
// edits, and a property is changed through Properties.Set.
bool isCommand(const QDBusMessage& message)
{
    const QString interface = message.interface();
    const QString member = message.member();
    if (interface == QLatin1String("org.freedesktop.DBus.Properties"))
        return member == QLatin1String("Set");
    if (interface == QLatin1String("org.a11y.atspi.EditableText"))
        return true;
    static const QStringList verbs = {
        QStringLiteral("Do"),       QStringLiteral("Grab"),   QStringLiteral("Set"),
        QStringLiteral("Add"),      QStringLiteral("Remove"), QStringLiteral("Select"),
        QStringLiteral("Deselect"), QStringLiteral("Clear"),  QStringLiteral("Scroll"),
    };
    return std::any_of(verbs.begin(), verbs.end(),
                       [&](const QString& verb) { return member.startsWith(verb); });
}

// Stands in front of the bridge on the bus: passes every call on at once,
// but for the commands that come during a pause, which it hands over after
// the pause, in order with the player's input. The bridge answers each
// call itself once it has carried it out.
class BridgeGuard final : public QDBusVirtualObject {
public:
    explicit BridgeGuard(QDBusVirtualObject* bridge)
        : QDBusVirtualObject(bridge)
        , m_bridge(bridge)
    {}

    QString introspect(const QString& path) const override
    {
        return m_bridge ? m_bridge->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (!m_bridge)
            return false;
        if (!Hold::instance().holding() || !isCommand(message))
            return m_bridge->handleMessage(message, connection);
        Hold::instance().hold(this, [this, message, connection] {
            if (!m_bridge || !m_bridge->handleMessage(message, connection)) {
                // What the bus would have answered had it been refused at once.
                connection.send(
                    message.createErrorReply(QDBusError::UnknownMethod,
                                             QStringLiteral("%1.%2 is not handled here")
                                                 .arg(message.interface(), message.member())));
            }
        });
        return true;
    }

private:
    QPointer<QDBusVirtualObject> m_bridge;
};

void guardBridge()
{
    QDBusConnection bus(BridgeConnection);
    if (!bus.isConnected())
        return;
    QObject* registered = bus.objectRegisteredAt(BridgePath);
    auto* bridge = qobject_cast<QDBusVirtualObject*>(registered);
    if (!bridge || dynamic_cast<BridgeGuard*>(bridge))
        return;
    auto* guard = new BridgeGuard(bridge); // goes with the bridge
    bus.unregisterObject(BridgePath);
    if (!bus.registerVirtualObject(BridgePath, guard, QDBusConnection::SubPath)) {
        delete guard;
        bus.registerVirtualObject(BridgePath, bridge, QDBusConnection::SubPath);
    }
}

// Qt's bridge registers itself on the bus as it turns accessibility on.
class BridgeWatch final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(0, QCoreApplication::instance(), &guardBridge);
    }
};

} // namespace

PauseHold::PauseHold()
{
    // A bridge that came up since the last check is guarded before the
    // pause begins. (Nothing listens while accessibility is off.)
    if (QAccessible::isActive())
        guardBridge();
    Hold::instance().begin();
}

PauseHold::~PauseHold()
{
    Hold::instance().end();
}

bool isSleeping()
{
    return Hold::instance().holding();
}

void postInput(QObject* receiver, std::function<void()> call)
{
    if (Hold::instance().holding())
        Hold::instance().hold(receiver, std::move(call));
    else
        QMetaObject::invokeMethod(receiver, std::move(call), Qt::QueuedConnection);
}

void guardAccessibilityCommands()
{
    static BridgeWatch watch; // as long as the program
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    QAccessible::installActivationObserver(&watch);
    if (QAccessible::isActive())
        QTimer::singleShot(0, QCoreApplication::instance(), &guardBridge);
}

} // namespace tk
