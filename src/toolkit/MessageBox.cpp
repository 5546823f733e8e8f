// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBox.h"

#include "Accessible.h"

#include <QApplication>
#include <QMessageBox>

namespace tk::MessageBox {

void show(const QString& text, const QString& caption, Icon icon, QWidget* opener)
{
    installAccessibleRoles();
    if (!opener)
        opener = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                   : QApplication::activeWindow();
    // The opener is the box's parent, as Qt links a dialog to its window;
    // the box lives only in this call.
    QMessageBox box(icon == Icon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text,
                    QMessageBox::Ok, opener);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace tk::MessageBox
