// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Faces.h"

#include "Fonts.h"
#include "Noise.h"
#include "Raster.h"
#include "Relief.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen::faces {

namespace {

constexpr QSize Sizes[Count] = {
    {85, 98},   {83, 92},   {81, 96},   {86, 100},  {88, 96},   {91, 93},   {91, 95},
    {92, 93},   {90, 94},   {95, 98},   {103, 104}, {112, 105}, {118, 109}, {123, 114},
    {124, 118}, {114, 106}, {118, 114}, {120, 107}, {125, 116}, {135, 119}, {129, 132},
    {106, 98},  {114, 107}, {116, 105}, {126, 108}, {128, 115}, {136, 137},
};

// Drawn at this multiple of the final size, then reduced.
constexpr int Oversample = 4;

// Light golden wood, sawn along the grain: soft growth rings that wander,
// fine fibres along them and a few darker streaks.
Rgb wood(float x, float y, std::uint32_t seed, float angle)
{
    const float ca = std::cos(angle);
    const float sa = std::sin(angle);
    const float along = x * ca + y * sa;
    const float across = -x * sa + y * ca;
    const float wander = (fractalNoise(along * 0.035f, across * 0.06f, 3, seed) - 0.5f) * 9.0f
        + std::sin(along * 0.045f + static_cast<float>(seed % 7)) * 2.5f;
    const float t = across + wander;
    const float ring = 0.5f + 0.5f * std::sin(t * 2.0f * std::numbers::pi_v<float> / 7.5f);
    const float late = std::pow(ring, 4.0f); // the narrow, darker late wood
    const float fibre = fractalNoise(along * 0.25f, across * 2.2f, 2, seed + 7u) - 0.5f;
    const float streak = fractalNoise(along * 0.02f, across * 0.5f, 2, seed + 13u);
    const Rgb light = rgb(246, 218, 158);
    const Rgb dark = rgb(205, 152, 78);
    float amount = late * 0.75f + fibre * 0.35f + std::max(0.0f, streak - 0.6f) * 0.8f;
    amount = std::clamp(amount, 0.0f, 1.0f);
    return mix(light, dark, amount);
}

// The outline of the numeral, in font units, digits set close together.
QPainterPath numeralPath(int k, qreal gap, QRectF& bounds)
{
    const QFont font = fonts::numerals(200);
    const QString text = QString::number(k);
    QPainterPath path;
    qreal x = 0.0;
    for (const QChar digit : text) {
        QPainterPath glyph;
        glyph.addText(0.0, 0.0, font, QString(digit));
        const QRectF r = glyph.boundingRect();
        glyph.translate(x - r.left(), 0.0);
        path.addPath(glyph);
        x += r.width() + gap;
    }
    bounds = path.boundingRect();
    return path;
}

} // namespace

QSize size(int k)
{
    return Sizes[k - 1];
}

QImage draw(int k, int ratio)
{
    const QSize finalSize = size(k);
    // Canvas pixels per pixel of the face at its own size: the lengths
    // below are given in those and the wood is sampled there, so a larger
    // ratio draws the same face with more pixels.
    const int u = Oversample * ratio;
    const int w = finalSize.width() * u;
    const int h = finalSize.height() * u;
    const float s = static_cast<float>(finalSize.height()) / 100.0f; // size of the face's scale

    // Thickening in font units: rounds the corners without closing the
    // counters of 6, 8, 9 and 0.
    const qreal stroke = 9.0;
    QRectF bounds;
    const QPainterPath path = numeralPath(k, stroke + 10.0, bounds);

    // Room for the figure: a small margin all round, and the extrusion and
    // shadow on the right and below.
    const QRectF glyph = bounds.adjusted(-stroke / 2, -stroke / 2, stroke / 2, stroke / 2);
    const qreal extrudeX = 7.0 * s * u;
    const qreal extrudeY = 5.5 * s * u;
    const qreal margin = 2.5 * s * u;
    QRectF room(margin, margin, w - 2 * margin - extrudeX - 2.0 * s * u,
                h - 2 * margin - extrudeY - 1.0 * s * u);
    // Fill the room, letting the figure be a little wider or narrower than
    // the typeface draws it but not much.
    qreal sx = room.width() / glyph.width();
    qreal sy = room.height() / glyph.height();
    const qreal widest = 1.45;
    const qreal narrowest = 0.8;
    if (sx / sy > widest) {
        const qreal used = glyph.width() * sy * widest;
        room.adjust((room.width() - used) / 2, 0, -(room.width() - used) / 2, 0);
    } else if (sx / sy < narrowest) {
        const qreal used = glyph.height() * sx / narrowest;
        room.adjust(0, (room.height() - used) / 2, 0, -(room.height() - used) / 2);
    }
    // Seen slightly from the left: the nearer left side a little taller.
    const qreal tilt = room.height() * 0.035;
    QPolygonF quad;
    quad << room.topLeft() << QPointF(room.right(), room.top() + tilt)
         << QPointF(room.right(), room.bottom() - tilt) << room.bottomLeft();
    QPolygonF corners;
    corners << glyph.topLeft() << glyph.topRight() << glyph.bottomRight() << glyph.bottomLeft();
    QTransform transform;
    QTransform::quadToQuad(corners, quad, transform);

    const Plane front = coverage(w, h, path, transform, stroke);

    const std::uint32_t seed = 1000u + static_cast<std::uint32_t>(k) * 7919u;
    const float angle = -0.08f + 0.16f * static_cast<float>(hash(k, 3, 77u) % 1000u) / 1000.0f;

    ReliefStyle style;
    style.unit = static_cast<float>(u);
    style.extrudeX = static_cast<float>(extrudeX);
    style.extrudeY = static_cast<float>(extrudeY);
    style.bevelRadius = static_cast<int>(std::lround(2.2 * s * u));
    style.bevelStrength = 5.0f;
    style.bevelContrast = 0.8f;
    style.highlight = 0.35f;
    style.face = [seed, angle](float x, float y) { return wood(x, y, seed, angle); };
    style.side = [seed, angle](float x, float y, float facing) {
        const Rgb grain = wood(x, y, seed, angle);
        const Rgb tint = {grain.r * 0.82f, grain.g * 0.66f, grain.b * 0.45f};
        return scale(tint, 0.72f + 0.22f * facing);
    };
    style.sideFalloff = 0.22f;
    style.shadowX = static_cast<float>(5.0 * s * u);
    style.shadowY = static_cast<float>(3.0 * s * u);
    style.shadowRadius = static_cast<int>(std::lround(1.6 * s * u));
    style.shadowOpacity = 0.45f;
    style.shadowColour = rgb(120, 120, 120);

    Canvas canvas(w, h, rgb(255, 255, 255));
    drawRelief(canvas, front, style);
    return canvas.downsampled(Oversample).toImage();
}

QImage contactSheet(const QImage (&faces)[Count])
{
    // Seven faces a row; each cell holds the face at its own size and, to
    // its right, the same face on a piece of navy board as an 80 x 80 box.
    constexpr int perRow = 7;
    constexpr int cellW = 136 + 8 + 81 + 24;
    constexpr int cellH = 137 + 28;
    constexpr int rows = (Count + perRow - 1) / perRow;
    QImage sheet(perRow * cellW + 16, rows * cellH + 16, QImage::Format_RGB32);
    sheet.fill(QColor(232, 232, 232));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = fonts::numerals(12);
    font.setBold(false);
    painter.setFont(font);
    for (int i = 0; i < Count; ++i) {
        const int x0 = 16 + (i % perRow) * cellW;
        const int y0 = 16 + (i / perRow) * cellH;
        const QImage& face = faces[i];
        painter.drawImage(x0, y0, face);
        const QRect board(x0 + 136 + 8, y0, 80 + 12, 80 + 12);
        painter.fillRect(board, QColor(0, 0, 128));
        painter.drawImage(QRect(board.left() + 6, board.top() + 6, 80, 80), face);
        painter.setPen(Qt::black);
        painter.drawText(
            QRect(x0, y0 + 137 + 2, cellW - 8, 20), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("face %1: %2 x %3").arg(i + 1).arg(face.width()).arg(face.height()));
    }
    painter.end();
    return sheet;
}

} // namespace artgen::faces
