// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBox.h"

#include "Accessible.h"

#include <QLabel>
#include <QMessageBox>

namespace tk::MessageBox {

void show(const QString& text, const QString& caption, Icon icon, const QString& spokenDetail)
{
    installAccessibleRoles();
    QMessageBox box(icon == Icon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text,
                    QMessageBox::Ok);
    if (!spokenDetail.isEmpty()) {
        for (QLabel* label : box.findChildren<QLabel*>()) {
            if (label->text() == text)
                label->setAccessibleName(text + QLatin1Char(' ') + spokenDetail);
        }
    }
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace tk::MessageBox
