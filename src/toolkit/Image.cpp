// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Image.h"

#include "Accessible.h"

#include <QPainter>

namespace tk {

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    installAccessibleRoles();
}

const QImage& TImage::picture() const
{
    if (m_load) {
        m_picture = m_load();
        m_load = nullptr;
    }
    return m_picture;
}

void TImage::setPicture(const QImage& picture)
{
    m_load = nullptr;
    m_picture = picture;
    update();
}

void TImage::setPictureLoader(std::function<QImage()> load)
{
    m_load = std::move(load);
    m_picture = QImage();
    update();
}

void TImage::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    const QImage& shown = picture();
    if (shown.isNull())
        return;
    QPainter painter(this);
    // Stretched, and on screens of a device pixel ratio other than the
    // picture's, the picture is scaled as it is drawn. At a ratio of 1 an
    // unstretched picture is drawn pixel for pixel all the same.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_stretch) {
        painter.drawImage(rect(), shown);
    } else {
        painter.drawImage(QPoint(0, 0), shown);
    }
}

} // namespace tk
