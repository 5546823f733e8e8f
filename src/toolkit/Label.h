// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QLabel>

#include <utility>

namespace tk {

// A text label that sizes itself to its text, keeping its left edge, and
// lets its parent show through around the text. Q_OBJECT gives it a class of
// its own to Qt, so findChild and qobject_cast tell it from a plain QLabel.
class TLabel : public QLabel {
    Q_OBJECT

public:
    // Text in `color`, or in the window's text colour. The text is set by
    // named(), once tk::create has named the label: Qt tells a screen
    // reader of a label's text as it is set, and a reader told of it before
    // the label has the name its reading depends on would find that reading
    // gone (tk::name drops it).
    TLabel(QWidget* parent, const QFont& font, QString caption, const QColor& color = {})
        : QLabel(parent)
        , m_caption(std::move(caption))
    {
        setFont(font);
        if (color.isValid()) {
            QPalette pal = palette();
            pal.setColor(QPalette::WindowText, color);
            setPalette(pal);
        }
    }

    void named() { setCaption(m_caption); }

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

private:
    QString m_caption;
};

} // namespace tk
