#pragma once

#include <QLabel>

namespace tk {

// A text label that sizes itself to its text, keeping its left edge, and
// lets its parent show through around the text.
class Label : public QLabel {
public:
    explicit Label(const QString& caption, QWidget* parent = nullptr)
        : QLabel(parent)
    {
        setCaption(caption);
    }

    void setCaption(const QString& caption)
    {
        setText(caption);
        adjustSize();
    }
    void setCaption(int value) { setCaption(QString::number(value)); }
};

} // namespace tk
