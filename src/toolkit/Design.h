// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

#include <QAnyStringView>
#include <QIcon>
#include <QKeySequence>
#include <QRect>
#include <QSize>
#include <QString>

#include <utility>

class QAction;
class QMenuBar;

// Building a window the way its design describes it: the window itself, then
// each control by its name, kind and place. Every control carries the name
// of its design as its object name, by which the tests and the
// accessibility tools find it.
namespace tk {

// What the top of every window's design fixes: its name, caption, icon,
// frame and client area, with the text of its controls in the dialogs'
// ordinary font. A window is centred on the screen unless placed otherwise.
void setUp(TForm& form, const char* name, const QString& caption, const QIcon& icon,
           TForm::Border border, QSize clientSize);

// Gives a control its name. A screen reader may have asked about the
// control while it was being built, before it had the name by which its
// reading is chosen: that first answer is forgotten.
void name(QWidget* control, QAnyStringView name);

// A control of kind T on `parent`, named and placed: at a rectangle, or at
// a point for a control that sizes itself. What follows goes to T's
// constructor after the parent.
template <class T, class... Args>
T* create(QWidget* parent, QAnyStringView name, const QRect& geometry, Args&&... args)
{
    auto* control = new T(parent, std::forward<Args>(args)...);
    tk::name(control, name);
    if constexpr (requires { control->named(); })
        control->named();
    control->setGeometry(geometry);
    return control;
}

template <class T, class... Args>
T* create(QWidget* parent, QAnyStringView name, QPoint at, Args&&... args)
{
    auto* control = new T(parent, std::forward<Args>(args)...);
    tk::name(control, name);
    // What the control sets up once named (a label's text).
    if constexpr (requires { control->named(); })
        control->named();
    control->move(at);
    return control;
}

// A part of a window with no place of its own (a timer, a hidden picture),
// named.
template <class T, class Parent>
T* create(Parent* parent, QAnyStringView name)
{
    auto* part = new T(parent);
    part->setObjectName(name);
    return part;
}

// Menu entries, each named: a menu on the menu bar, a submenu of `menu`
// (given by its entry), a command with an optional shortcut, a separator.
QAction* addMenu(QMenuBar* bar, QAnyStringView name, const QString& caption);
QAction* addMenu(QAction* menu, QAnyStringView name, const QString& caption);
QAction* addEntry(QAction* menu, QAnyStringView name, const QString& caption,
                  const QKeySequence& shortcut = {});
QAction* addSeparator(QAction* menu, QAnyStringView name);

} // namespace tk
