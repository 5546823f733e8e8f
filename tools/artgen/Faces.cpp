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

float smoothstep(float a, float b, float x)
{
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Light golden wood, sawn along the grain. Growth rings of uneven width
// wander across the block: each a broad pale band of early wood that
// darkens into a narrow band of late wood and ends sharply where the next
// year begins, some years darker than others. Fine fibres run along the
// rings, with a few broader streaks.
Rgb wood(float x, float y, std::uint32_t seed, float angle)
{
    const float ca = std::cos(angle);
    const float sa = std::sin(angle);
    const float along = x * ca + y * sa;
    const float across = -x * sa + y * ca;
    const float wander = (fractalNoise(along * 0.018f, across * 0.045f, 3, seed) - 0.5f) * 12.0f
        + std::sin(along * 0.04f + static_cast<float>(seed % 7)) * 2.0f;
    const float t = across + wander;
    // The ring count runs on unevenly (never backwards: the noise's slope
    // stays below the steady rate), so the rings are of unequal width.
    const float years = t / 6.5f + 2.2f * fractalNoise(t * 0.022f, 3.7f, 2, seed + 3u);
    const float year = std::floor(years);
    const float f = years - year;
    const float late = smoothstep(0.45f, 0.88f, f) * (1.0f - smoothstep(0.9f, 0.99f, f));
    const float dark = 0.55f
        + 0.45f * static_cast<float>(hash(static_cast<std::int32_t>(year), 5, seed) % 1000u)
            / 1000.0f;
    const float fibre = fractalNoise(along * 0.07f, across * 1.3f, 3, seed + 7u) - 0.5f;
    const float streak = fractalNoise(along * 0.012f, across * 0.22f, 2, seed + 13u);
    const Rgb light = rgb(247, 222, 166);
    const Rgb deep = rgb(196, 138, 66);
    float amount =
        late * dark * 0.8f + fibre * 0.45f + std::max(0.0f, streak - 0.58f) * 0.9f + f * 0.12f;
    amount = std::clamp(amount, 0.0f, 1.0f);
    return mix(light, deep, amount);
}

// The outline of the numeral in font units: its digits, each narrowed to
// `condense` of its width, with `gap` between them.
QPainterPath numeralPath(int k, qreal condense, qreal gap)
{
    const QFont font = fonts::numerals(200);
    const QString text = QString::number(k);
    QPainterPath path;
    qreal x = 0.0;
    for (const QChar digit : text) {
        QPainterPath glyph;
        glyph.addText(0.0, 0.0, font, QString(digit));
        const QRectF r = glyph.boundingRect();
        glyph = QTransform(condense, 0.0, 0.0, 1.0, x - r.left() * condense, 0.0).map(glyph);
        path.addPath(glyph);
        x += r.width() * condense + gap;
    }
    return path;
}

// Width of the digits' ink side by side, in font units, before narrowing.
qreal inkWidth(int k)
{
    const QFont font = fonts::numerals(200);
    qreal sum = 0.0;
    for (const QChar digit : QString::number(k)) {
        QPainterPath glyph;
        glyph.addText(0.0, 0.0, font, QString(digit));
        sum += glyph.boundingRect().width();
    }
    return sum;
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
    const double s = finalSize.height() / 100.0 * u; // the face's scale, in canvas pixels

    // The solid: the extrusion towards the lower right, and the shadow cast
    // behind it, blurred by three box passes that reach three radii out.
    const double extrudeX = 5.5 * s;
    const double extrudeY = 4.5 * s;
    const double shadowX = 3.0 * s;
    const double shadowY = 2.5 * s;
    const int shadowRadius = static_cast<int>(std::lround(1.2 * s));
    const double reach = 3.0 * shadowRadius + u; // and a pixel for the edge's smoothing
    // Everything, shadow included, fades out inside a margin of plain white
    // about 4 pixels wide at the face's own size (3 would do, but the
    // compression smears a sharp edge a pixel or two). Like every length
    // here it grows with the face, so that every numeral takes the same
    // share of its picture.
    const double margin = 4.0 * s;
    const QRectF room(
        QPointF(margin + std::max(0.0, reach - shadowX), margin + std::max(0.0, reach - shadowY)),
        QPointF(w - margin - extrudeX - shadowX - reach, h - margin - extrudeY - shadowY - reach));

    // Every numeral stands the full height of its room, so all look the
    // same size on the board; digits are narrowed where the room is narrow
    // (and a single one widened a little where it is wide), and two digits
    // keep a gap wider than the extrusion, so that neither touches the
    // other. The outline is thickened to round the corners, less where the
    // digits are narrowed, so that the counters of 0, 6, 8 and 9 stay open.
    const qreal fullStroke = 8.0; // font units
    const QRectF digitBox = numeralPath(8, 1.0, 0.0).boundingRect();
    const int digits = k < 10 ? 1 : 2;
    qreal stroke = fullStroke;
    qreal unit = 0.0; // canvas pixels per font unit
    qreal gap = 0.0;
    qreal condense = 1.0;
    for (int round = 0; round < 3; ++round) {
        unit = room.height() / (digitBox.height() + stroke);
        gap = digits == 2 ? (extrudeX + 3.5 * s) / unit + stroke : 0.0;
        condense = std::min(1.4, (room.width() / unit - gap - stroke) / inkWidth(k));
        stroke = fullStroke * std::clamp(condense * condense, 0.3, 1.0);
    }
    const QPainterPath path = numeralPath(k, condense, gap);
    const QRectF glyph =
        path.boundingRect().adjusted(-stroke / 2, -stroke / 2, stroke / 2, stroke / 2);

    // Centred across the room; seen slightly from the left, so the nearer
    // left side stands a little taller.
    const qreal used = glyph.width() * unit;
    const QRectF figure(room.left() + (room.width() - used) / 2, room.top(), used, room.height());
    const qreal tilt = figure.height() * 0.015;
    QPolygonF quad;
    quad << figure.topLeft() << QPointF(figure.right(), figure.top() + tilt)
         << QPointF(figure.right(), figure.bottom() - tilt) << figure.bottomLeft();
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
    style.bevelRadius = static_cast<int>(std::lround(2.0 * s));
    style.bevelStrength = 5.0f;
    style.bevelContrast = 0.8f;
    style.highlight = 0.35f;
    style.face = [seed, angle](float x, float y) { return wood(x, y, seed, angle); };
    // The sides are the same wood, end grain warmer and in less light.
    style.side = [seed, angle](float x, float y) {
        const Rgb grain = wood(x, y, seed, angle);
        return Rgb{grain.r * 0.86f, grain.g * 0.7f, grain.b * 0.48f};
    };
    style.sideShade = 0.74f;
    style.sideFacing = 0.22f;
    style.sideFalloff = 0.2f;
    style.shadowX = static_cast<float>(shadowX);
    style.shadowY = static_cast<float>(shadowY);
    style.shadowRadius = shadowRadius;
    style.shadowOpacity = 0.42f;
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
