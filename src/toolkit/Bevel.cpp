#include "Bevel.h"

#include <QPainter>

#include <utility>

namespace tk {

Bevel::Bevel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::setShape(Shape shape)
{
    m_shape = shape;
    update();
}

void Bevel::setStyle(Style style)
{
    m_style = style;
    update();
}

void Bevel::paintEvent(QPaintEvent*)
{
    QColor first = palette().color(QPalette::Dark);
    QColor second = palette().color(QPalette::Light);
    if (m_style == Style::Raised)
        std::swap(first, second);

    // `first` lies above or left of `second`; a line along the bottom or
    // right edge ends at that edge.
    QPainter painter(this);
    const int w = width();
    const int h = height();
    auto horizontal = [&](int y, const QColor& c) { painter.fillRect(0, y, w, 1, c); };
    auto vertical = [&](int x, const QColor& c) { painter.fillRect(x, 0, 1, h, c); };
    switch (m_shape) {
    case Shape::TopLine:
        horizontal(0, first);
        horizontal(1, second);
        break;
    case Shape::BottomLine:
        horizontal(h - 2, first);
        horizontal(h - 1, second);
        break;
    case Shape::LeftLine:
        vertical(0, first);
        vertical(1, second);
        break;
    case Shape::RightLine:
        vertical(w - 2, first);
        vertical(w - 1, second);
        break;
    }
}

} // namespace tk
