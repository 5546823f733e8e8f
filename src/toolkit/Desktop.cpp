// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Desktop.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QList>
#include <QThread>
#include <QWindow>

#include <qguiapplication_platform.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tk::desktop {

namespace {

// The connection that found the X display, held until Qt has its own: an X
// server that resets when its last client leaves (a bare Xvfb) would
// otherwise reset just as Qt connects, and turn Qt away.
xcb_connection_t* probe = nullptr;

bool x11Reachable()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    // A server that is resetting turns connections down for a moment:
    // asked again a few times before it counts as not there.
    constexpr int kTries = 5;
    constexpr unsigned kPauseMs = 40;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (attempt > 0)
            QThread::msleep(kPauseMs);
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        const int error = xcb_connection_has_error(c);
        if (error == 0) {
            releaseDisplayProbe();
            probe = c;
            return true;
        }
        xcb_disconnect(c);
        // Only a refused or broken connection may be a reset; a name that
        // cannot be parsed, say, stays wrong.
        if (error != XCB_CONN_ERROR)
            return false;
    }
    return false;
}

// A Wayland display is a Unix socket: WAYLAND_DISPLAY, or wayland-0,
// in XDG_RUNTIME_DIR unless the name is a path.
bool waylandReachable()
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty())
        path = "wayland-0";
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool ok =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return ok;
}

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool windowManagerSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t feature)
{
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int n = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < n; ++i) {
        if (atoms[i] == feature)
            return true;
    }
    return false;
}

std::optional<QMargins> frameExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents)
{
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->value_len != 4)
        return std::nullopt;
    const auto* v = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                    static_cast<int>(v[3]));
}

} // namespace

bool findDisplay()
{
    QList<QByteArray> named;
    for (const QByteArray& entry : qgetenv("QT_QPA_PLATFORM").split(';')) {
        // "name" or "name:options"
        const QByteArray name = entry.split(':').first().trimmed();
        if (!name.isEmpty())
            named.append(name);
    }
    for (const QByteArray& name : named) {
        if (name != "xcb" && !name.startsWith("wayland"))
            return true;
    }
    const bool qtChooses = named.isEmpty();
    const bool wantsWayland = qtChooses
        || std::any_of(named.begin(), named.end(),
                       [](const QByteArray& n) { return n.startsWith("wayland"); });
    const bool x11 = (qtChooses || named.contains("xcb")) && x11Reachable();
    const bool wayland = wantsWayland && waylandReachable();
    // Qt picks one platform by the kind of session; when only the other
    // one is there it would give up.
    if (qtChooses && x11 != wayland)
        qputenv("QT_QPA_PLATFORM", x11 ? "xcb" : "wayland");
    return x11 || wayland;
}

void releaseDisplayProbe()
{
    if (probe)
        xcb_disconnect(probe);
    probe = nullptr;
}

namespace {

// The window manager's view of a form's window: its connection, the window
// and its screen's root.
struct ManagedWindow {
    xcb_connection_t* c;
    xcb_window_t id;
    xcb_window_t root;
};

std::optional<ManagedWindow> managed(QWindow* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection()
        || !window->handle())
        return std::nullopt;
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const Owned<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr), &std::free);
    if (!tree)
        return std::nullopt;
    return ManagedWindow{c, id, tree->root};
}

QMargins logical(QWindow* window, const QMargins& frame)
{
    const qreal ratio = window->devicePixelRatio();
    return {qRound(frame.left() / ratio), qRound(frame.top() / ratio),
            qRound(frame.right() / ratio), qRound(frame.bottom() / ratio)};
}

// The window manager answers by setting the property; it does so at once,
// but in its own time. Past the deadline the frame is corrected once it is
// drawn.
std::optional<QMargins> waitForExtents(QWindow* window, const ManagedWindow& w)
{
    const xcb_atom_t extents = atom(w.c, "_NET_FRAME_EXTENTS");
    QDeadlineTimer deadline(250);
    std::optional<QMargins> frame;
    while (!(frame = frameExtents(w.c, w.id, extents)) && !deadline.hasExpired())
        QThread::msleep(2);
    if (!frame)
        return std::nullopt;
    return logical(window, *frame);
}

} // namespace

std::optional<QMargins> announcedFrame(QWindow* window)
{
    const auto w = managed(window);
    if (!w)
        return std::nullopt;
    const xcb_atom_t request = atom(w->c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!windowManagerSupports(w->c, w->root, request))
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = w->id;
    message.type = request;
    xcb_send_event(w->c, 0, w->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(w->c);
    return waitForExtents(window, *w);
}

bool saysDrawnFrame(QWindow* window)
{
    const auto w = managed(window);
    return w && windowManagerSupports(w->c, w->root, atom(w->c, "_NET_FRAME_EXTENTS"));
}

std::optional<QMargins> drawnFrame(QWindow* window)
{
    const auto w = managed(window);
    if (!w)
        return std::nullopt;
    const auto frame = frameExtents(w->c, w->id, atom(w->c, "_NET_FRAME_EXTENTS"));
    if (!frame)
        return std::nullopt;
    return logical(window, *frame);
}

} // namespace tk::desktop
