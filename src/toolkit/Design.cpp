// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Design.h"

#include "Accessible.h"
#include "Fonts.h"

#include <QMenu>
#include <QMenuBar>

namespace tk {

void name(QWidget* control, QAnyStringView name)
{
    control->setObjectName(name);
    // Qt asks for it whenever a control announces a change, as a label does
    // when its constructor sets its text, and keeps the answer.
    forgetReading(control);
}

void setUp(TForm& form, const char* name, const QString& caption, const QIcon& icon,
           TForm::Border border, QSize clientSize)
{
    form.setObjectName(QLatin1String(name));
    form.setWindowTitle(caption);
    form.setWindowIcon(icon);
    form.setBorder(border);
    form.client()->setFont(Fonts::ui(11));
    form.setClientSize(clientSize.width(), clientSize.height());
}

namespace {

QAction* named(QAction* entry, QAnyStringView name)
{
    entry->setObjectName(name);
    return entry;
}

} // namespace

QAction* addMenu(QMenuBar* bar, QAnyStringView name, const QString& caption)
{
    return named(bar->addMenu(caption)->menuAction(), name);
}

QAction* addMenu(QAction* menu, QAnyStringView name, const QString& caption)
{
    return named(menu->menu()->addMenu(caption)->menuAction(), name);
}

QAction* addEntry(QAction* menu, QAnyStringView name, const QString& caption,
                  const QKeySequence& shortcut)
{
    QAction* entry = menu->menu()->addAction(caption);
    entry->setShortcut(shortcut);
    return named(entry, name);
}

QAction* addSeparator(QAction* menu, QAnyStringView name)
{
    return named(menu->menu()->addSeparator(), name);
}

} // namespace tk
