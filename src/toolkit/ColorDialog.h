// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QWidget;

namespace tk {

// The colour picker. It opens with its own colour preselected, which only a
// confirmed choice changes; execute() tells whether the player confirmed.
class TColorDialog {
public:
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }

    // Runs the picker modally over `opener`, the window it belongs to.
    bool execute(QWidget* opener = nullptr);

private:
    QColor m_color = Qt::black;
};

} // namespace tk
