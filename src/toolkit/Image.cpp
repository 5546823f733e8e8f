#include "Image.h"

#include <QPainter>

namespace tk {

Image::Image(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Image::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void Image::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_picture);
    } else {
        painter.drawImage(QPoint(0, 0), m_picture);
    }
}

} // namespace tk
