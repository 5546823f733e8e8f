// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColorDialog.h"

#include <QColorDialog>

namespace tk {

bool TColorDialog::execute(QWidget* opener)
{
    // The opener is the dialog's parent, as Qt links a dialog to its
    // window; the dialog lives only in this call.
    QColorDialog dialog(m_color, opener);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_color = dialog.selectedColor();
    return true;
}

} // namespace tk
