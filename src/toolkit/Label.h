#pragma once

#include <QAccessible>
#include <QLabel>

namespace tk {

// A text label that sizes itself to its text, keeping its left edge, and
// lets its parent show through around the text.
class TLabel : public QLabel {
public:
    // A label named `name` with its left edge at `at`.
    TLabel(QWidget* parent, const char* name, QPoint at, const QFont& font, const QString& caption)
        : QLabel(parent)
    {
        setObjectName(QLatin1String(name));
        setFont(font);
        move(at);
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
