// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

#include <functional>

class QObject;
class QString;
class QWidget;

namespace tk {

// Adds `factory` to the ones Qt asks for the accessible reading of an
// object, unless it is there already (Qt would ask it twice).
void installAccessibleFactory(QAccessible::InterfaceFactory factory);

// Forgets the reading Qt keeps of `object`, if any, so that the next one
// asked for is made anew: a control whose reading depends on what it is in
// its window may be asked about before the window knows it.
void forgetReading(QObject* object);

// Tells assistive technology (screen readers, through Qt's accessibility
// bridge) what Qt cannot guess of the toolkit's controls: a picture control
// is a graphic, named by its accessible name; a message box is an alert
// named by its caption, read out with its text when it opens. Installing twice does nothing more.
void installAccessibleRoles();

// Whether anyone listens to what the program tells assistive technology:
// Qt's bridge to a screen reader, or the announcement listener below.
bool accessibilityListened();

// Hears every announcement, besides the screen reader, while it is set (the
// tests listen so); an empty one stops listening.
using AnnouncementListener = std::function<void(QObject* source, const QString& message)>;
void setAnnouncementListener(AnnouncementListener listener);

// Tells a screen reader that a part of `object`'s reading (its name, its
// description...) has changed: one that keeps what it was told asks again.
void tellChanged(QObject* object, QAccessible::Event change);

// Hears every such change, besides the screen reader, while it is set (the
// tests listen so); an empty one stops listening.
using ChangeListener = std::function<void(QObject* object, QAccessible::Event change)>;
void setChangeListener(ChangeListener listener);

// Has the screen reader say `message` now, as an announcement from
// `source`, when one is listening; nothing happens otherwise. Where Qt has
// announcement events (6.8 on), it is one; before that it is a notification
// that shows, the kind of event earlier screen readers speak: a short-lived
// object of its own for each message, so that a reader that asks for the
// text late still gets its own message. `source` keeps the last few; they
// all go with it, or with forgetAnnouncements().
void announce(QObject* source, const QString& message);

// Has a screen reader say `window`'s accessible description when it first
// becomes active, if it is the first window of the program to do so. A
// reader says a window's description as the window becomes active, but
// Orca 48 leaves it out for the first window it meets when no control in
// it has the focus. Where Qt has no announcement events (before 6.8) it
// does nothing: Orca 43 says it for every window.
void describeWhenFirstActive(QWidget* window);

// Forgets what the announcements from `source` said (nothing of them stays
// readable).
void forgetAnnouncements(QObject* source);

} // namespace tk
