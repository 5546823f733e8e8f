// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessible.h"

#include "Image.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace tk {

namespace {

// A message box: its caption is its name. A screen reader reads the text
// from the label inside, so it is not the alert's description too (a reader
// would say it twice).
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(QMessageBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

// How many announcements a source keeps readable: enough for a reader
// that is a few messages behind.
constexpr int KeptAnnouncements = 4;

// One announcement where Qt has no announcement events: an object of the
// source's, never among its children as a reader lists them, that a reader
// meets only through the event of its showing.
class Announcement : public QObject {
public:
    Announcement(QObject* source, QString message)
        : QObject(source)
        , message(std::move(message))
    {}

    const QString message;
};

class AnnouncementAccessible : public QAccessibleObject {
public:
    explicit AnnouncementAccessible(Announcement* announcement)
        : QAccessibleObject(announcement)
    {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Announcement*>(object())->message
                                      : QString();
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QList<Announcement*> announcements(QObject* source)
{
    QList<Announcement*> found;
    for (QObject* child : source->children()) {
        if (auto* announcement = dynamic_cast<Announcement*>(child))
            found.append(announcement);
    }
    return found;
}

QAccessibleInterface* roles(const QString&, QObject* object)
{
    if (auto* announcement = dynamic_cast<Announcement*>(object))
        return new AnnouncementAccessible(announcement);
    if (auto* image = qobject_cast<TImage*>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    if (auto* box = qobject_cast<QMessageBox*>(object))
        return new AlertAccessible(box);
    return nullptr;
}

} // namespace

void installAccessibleFactory(QAccessible::InterfaceFactory factory)
{
    static std::vector<QAccessible::InterfaceFactory> installed;
    if (std::find(installed.begin(), installed.end(), factory) != installed.end())
        return;
    installed.push_back(factory);
    QAccessible::installFactory(factory);
}

void forgetReading(QObject* object)
{
    if (QAccessibleInterface* asked = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(asked));
}

void installAccessibleRoles()
{
    installAccessibleFactory(roles);
}

AnnouncementListener& announcementListener()
{
    static AnnouncementListener listener;
    return listener;
}

bool accessibilityListened()
{
    return QAccessible::isActive() || announcementListener();
}

void setAnnouncementListener(AnnouncementListener listener)
{
    announcementListener() = std::move(listener);
}

ChangeListener& changeListener()
{
    static ChangeListener listener;
    return listener;
}

void setChangeListener(ChangeListener listener)
{
    changeListener() = std::move(listener);
}

void tellChanged(QObject* object, QAccessible::Event change)
{
    if (const ChangeListener& listener = changeListener())
        listener(object, change);
    QAccessibleEvent event(object, change);
    QAccessible::updateAccessibility(&event);
}

void announce(QObject* source, const QString& message)
{
    // Without a reader there is no one to tell: nothing to make.
    if (!accessibilityListened() || !source || message.isEmpty())
        return;
    if (const AnnouncementListener& listener = announcementListener())
        listener(source, message);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // From the source's window: Orca 48 drops a second event of a kind
    // that comes within 0.1 s from the same program, unless it comes from
    // a window (or the focus, a notification, ...).
    QObject* from = source->isWidgetType() ? static_cast<QWidget*>(source)->window() : source;
    QAccessibleAnnouncementEvent event(from, message);
    QAccessible::updateAccessibility(&event);
#else
    installAccessibleRoles();
    QList<Announcement*> kept = announcements(source);
    while (kept.size() >= KeptAnnouncements)
        delete kept.takeFirst();
    auto* announcement = new Announcement(source, message);
    QAccessibleEvent event(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
#endif
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Whether a window of the program has been active yet.
bool s_anyActive = false;
#endif

void describeWhenFirstActive(QWidget* window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    class Describer : public QObject {
    public:
        explicit Describer(QWidget* window)
            : QObject(window)
            , m_window(window)
        {
            window->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::WindowActivate || m_done)
                return false;
            m_done = true;
            // Only the program's first active window; after the reader has
            // been told of the activation itself.
            if (accessibilityListened() && !s_anyActive) {
                QMetaObject::invokeMethod(
                    this, [this] { announce(m_window, m_window->accessibleDescription()); },
                    Qt::QueuedConnection);
            }
            s_anyActive = true;
            return false;
        }

    private:
        QWidget* m_window;
        bool m_done = false;
    };
    new Describer(window);
#else
    Q_UNUSED(window);
#endif
}

void forgetAnnouncements(QObject* source)
{
    if (source)
        qDeleteAll(announcements(source));
}

} // namespace tk
