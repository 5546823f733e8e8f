// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBox.h"

#include "Accessible.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace tk::MessageBox {

void show(const QString& text, const QString& caption, Icon icon)
{
    installAccessibleRoles();
    QMessageBox box(icon == Icon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text,
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // Plain buttons like the program's own, without the style's pictures.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    box.exec();
}

} // namespace tk::MessageBox
