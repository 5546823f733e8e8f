// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Panel.h"

#include "Form.h"

#include <QMouseEvent>
#include <QPainter>

namespace tk {

// A panel starts in the palette's Button colour, or in its parent's colour when the parent is a
// TPanel.
TPanel::TPanel(QWidget* parent)
    : QWidget(parent)
    , m_color(palette().color(QPalette::Button))
{
    if (auto* owner = qobject_cast<TPanel*>(parent))
        m_color = owner->color();
}

void TPanel::setColor(const QColor& color)
{
    m_color = color;
    // Only direct child panels with parentColor on are recoloured, but each one's own setColor
    // recurses, so a whole chain of following panels changes.
    for (QObject* child : children()) {
        auto* panel = qobject_cast<TPanel*>(child);
        if (panel && panel->parentColor())
            panel->setColor(color);
    }
    update();
}

void TPanel::setParentColor(bool on)
{
    m_parentColor = on;
    // Turning the flag on copies the parent panel's colour at once. Turning it off keeps whatever
    // colour the panel has now.
    if (auto* owner = qobject_cast<TPanel*>(parentWidget()); owner && on)
        setColor(owner->color());
}

void TPanel::setSingleBorder(bool on)
{
    m_singleBorder = on;
    update();
}

void TPanel::setBevelOuter(Bevel bevel)
{
    m_bevelOuter = bevel;
    update();
}

void TPanel::setBevelInner(Bevel bevel)
{
    m_bevelInner = bevel;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Each frame shrinks r by one pixel. On a 100×50 panel with a border and a raised outer bevel,
    // the border spans x 0–99 and y 0–49, and the bevel is drawn on x 1–98 and y 1–48.
    QRect r = rect();
    painter.fillRect(r, m_color);
    if (m_singleBorder) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    // A raised bevel is light on the top and left and dark on the bottom and
    // right, a lowered one the other way round; the inner one lies inside
    // the outer one.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    for (Bevel bevel : {m_bevelOuter, m_bevelInner}) {
        if (bevel == Bevel::None)
            continue;
        painter.setPen(bevel == Bevel::Raised ? light : dark);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bevel == Bevel::Raised ? dark : light);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
}

void TPanel::click()
{
    // Mouse clicks emit clicked() straight from mouseReleaseEvent; only this path checks
    // visibility, enabled state and takesCommands.
    if (isVisible() && isEnabled() && takesCommands(this))
        emit clicked();
}

void TPanel::mousePressEvent(QMouseEvent* event)
{
    // A press of any other button clears the flag, so a later left release alone does not count as
    // a click.
    m_pressed = event->button() == Qt::LeftButton;
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must be the left button and fall inside the panel. Dragging off before letting
    // go emits nothing, and the flag is cleared either way.
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

} // namespace tk
