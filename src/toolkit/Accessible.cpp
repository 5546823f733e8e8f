// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessible.h"

#include "Image.h"

#include <QAccessibleWidget>
#include <QMessageBox>

#include <algorithm>
#include <vector>

namespace tk {

namespace {

// A message box: its caption is its name and its text the description, so a
// screen reader says both when the alert appears.
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(QMessageBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage)
    {}

    QString text(QAccessible::Text t) const override
    {
        const auto* box = static_cast<const QMessageBox*>(widget());
        switch (t) {
        case QAccessible::Name: return box->windowTitle();
        case QAccessible::Description: return box->text();
        default: return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* roles(const QString&, QObject* object)
{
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

void installAccessibleRoles()
{
    installAccessibleFactory(roles);
}

} // namespace tk
