// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Image.h"

#include "Accessible.h"

#include <QPaintEngine>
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
    m_stretched = QImage();
    update();
}

void TImage::setPictureLoader(std::function<QImage()> load)
{
    m_load = std::move(load);
    m_picture = QImage();
    m_stretched = QImage();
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
        // Scaled once to the device pixels it covers, with Qt's smooth
        // scaling, which averages every pixel of the picture under each
        // pixel of the control: drawing it scaled would sample only four,
        // and the title picture squeezed 8.7 times into the About window's
        // corner would lose its fine lines to aliasing.
        // The device's ratio: a control rendered into a picture (a grab)
        // paints at that picture's ratio, not its screen's.
        const QPaintDevice* device = painter.paintEngine()->paintDevice();
        const qreal ratio = device ? device->devicePixelRatioF() : devicePixelRatioF();
        const QSize target = (QSizeF(size()) * ratio).toSize();
        if (m_stretchedFrom != shown.cacheKey() || m_stretched.size() != target) {
            m_stretched = shown.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_stretched.setDevicePixelRatio(ratio);
            m_stretchedFrom = shown.cacheKey();
        }
        painter.drawImage(rect(), m_stretched);
    } else {
        painter.drawImage(QPoint(0, 0), shown);
    }
}

} // namespace tk
