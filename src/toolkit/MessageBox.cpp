// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBox.h"

#include "Accessible.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace tk::MessageBox {

void show(const QString& text, const QString& caption, Icon icon, QWidget* opener,
          const QString& spokenDetail)
{
    installAccessibleRoles();
    if (!opener)
        opener = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                   : QApplication::activeWindow();
    // The opener is the box's parent, as Qt links a dialog to its window;
    // the box lives only in this call.
    QMessageBox box(icon == Icon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text,
                    QMessageBox::Ok, opener);
    if (!spokenDetail.isEmpty()) {
        for (QLabel* label : box.findChildren<QLabel*>()) {
            if (label->text() == text)
                label->setAccessibleName(text + QLatin1Char(' ') + spokenDetail);
        }
    }
    box.setWindowModality(Qt::ApplicationModal);
    // Plain buttons like the program's own, without the style's pictures.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    box.exec();
}

} // namespace tk::MessageBox
