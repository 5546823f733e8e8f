// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bevel.h"

#include <QPainter>

namespace tk {

// Clicks pass through to whatever lies beneath, so the line never takes their input.
TBevel::TBevel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The shadow line is the second row from the bottom and the highlight is the last; a
    // 10-pixel-high bevel paints rows 8 and 9.
    painter.fillRect(0, height() - 2, width(), 1, palette().color(QPalette::Dark));
    painter.fillRect(0, height() - 1, width(), 1, palette().color(QPalette::Light));
}

} // namespace tk
