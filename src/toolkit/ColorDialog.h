// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace tk {

// The colour picker. It opens with its own colour preselected, which only a
// confirmed choice changes; execute() tells whether the player confirmed.
class TColorDialog {
public:
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }

    bool execute();

private:
    QColor m_color = Qt::black;
};

} // namespace tk
