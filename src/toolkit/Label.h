// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QLabel>

namespace tk {

// A text label that sizes itself to its text, keeping its left edge, and
// lets its parent show through around the text. Q_OBJECT gives it a class of
// its own to Qt, so findChild and qobject_cast tell it from a plain QLabel.
class TLabel : public QLabel {
    Q_OBJECT

public:
    // Text in `color`, or in the window's text colour.
    TLabel(QWidget* parent, const QFont& font, const QString& caption, const QColor& color = {})
        : QLabel(parent)
    {
        setFont(font);
        if (color.isValid()) {
            QPalette pal = palette();
            pal.setColor(QPalette::WindowText, color);
            setPalette(pal);
        }
        setCaption(caption);
    }

    void setCaption(const QString& caption)
    {
        setText(caption);
        adjustSize();
    }
    // A number is also the label's value for assistive technology, which
    // hears of each change (QLabel itself announces only the new text).
    void setCaption(int value)
    {
        setCaption(QString::number(value));
        QAccessibleValueChangeEvent event(this, value);
        QAccessible::updateAccessibility(&event);
    }
};

} // namespace tk
