#include "Bevel.h"

#include <QPainter>

namespace tk {

Bevel::Bevel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(0, height() - 2, width(), 1, palette().color(QPalette::Dark));
    painter.fillRect(0, height() - 1, width(), 1, palette().color(QPalette::Light));
}

} // namespace tk
