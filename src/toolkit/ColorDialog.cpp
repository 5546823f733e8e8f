// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColorDialog.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialogButtonBox>

namespace tk {

bool TColorDialog::execute(QWidget* opener)
{
    // The opener is the dialog's parent, as Qt links a dialog to its
    // window; the dialog lives only in this call.
    QColorDialog dialog(m_color, opener);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    // Plain buttons like the program's own, without the style's pictures.
    for (const QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
        for (QAbstractButton* button : buttons->buttons())
            button->setIcon(QIcon());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_color = dialog.selectedColor();
    return true;
}

} // namespace tk
