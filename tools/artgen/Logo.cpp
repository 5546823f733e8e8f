// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Logo.h"

#include "Fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen::logo {

namespace {

constexpr int Width = 121;
constexpr int Height = 61;
constexpr int Oversample = 4;

// Places `path` so that its bounding box is centred on (cx, cy), at most
// w wide and h high.
QPainterPath fitted(const QPainterPath& path, qreal cx, qreal cy, qreal w, qreal h)
{
    const QRectF r = path.boundingRect();
    const qreal s = std::min(w / r.width(), h / r.height());
    QTransform t;
    t.translate(cx, cy);
    t.scale(s, s);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

} // namespace

// "Mnemora" in light script over a small yellow-orange waveform, and
// "SYNTH" in spaced yellow-orange capitals, on black.
QImage draw(int ratio)
{
    const int w = Width * ratio * Oversample;
    const int h = Height * ratio * Oversample;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // The name.
    QPainterPath name;
    name.addText(0, 0, fonts::script(100), QStringLiteral("Mnemora"));
    name = fitted(name, w * 0.5, h * 0.32, w * 0.88, h * 0.52);
    QLinearGradient light(0, name.boundingRect().top(), 0, name.boundingRect().bottom());
    light.setColorAt(0.0, QColor(255, 253, 244));
    light.setColorAt(1.0, QColor(222, 216, 200));
    painter.setBrush(light);
    painter.drawPath(name);

    // A few cycles of a wave whose swing grows and fades, under the name.
    const qreal waveY = h * 0.66;
    QPainterPath wave;
    const int points = 400;
    for (int i = 0; i <= points; ++i) {
        const qreal t = static_cast<qreal>(i) / points;
        const qreal x = w * (0.08 + 0.84 * t);
        const qreal swing = std::sin(t * std::numbers::pi) * h * 0.045;
        const qreal y = waveY - swing * std::sin(t * 2.0 * std::numbers::pi * 6.0);
        if (i == 0)
            wave.moveTo(x, y);
        else
            wave.lineTo(x, y);
    }
    QLinearGradient orange(w * 0.08, 0, w * 0.92, 0);
    orange.setColorAt(0.0, QColor(255, 150, 20));
    orange.setColorAt(0.5, QColor(255, 214, 60));
    orange.setColorAt(1.0, QColor(255, 150, 20));
    painter.setPen(QPen(QBrush(orange), 1.3 * Oversample * ratio, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wave);

    // SYNTH in spaced capitals.
    QFont caps = fonts::numerals(100);
    caps.setLetterSpacing(QFont::PercentageSpacing, 135);
    QPainterPath word;
    word.addText(0, 0, caps, QStringLiteral("SYNTH"));
    word = fitted(word, w * 0.5, h * 0.85, w * 0.7, h * 0.17);
    QLinearGradient gold(0, word.boundingRect().top(), 0, word.boundingRect().bottom());
    gold.setColorAt(0.0, QColor(255, 222, 70));
    gold.setColorAt(1.0, QColor(255, 150, 24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawPath(word);
    painter.end();

    return image.scaled(Width * ratio, Height * ratio, Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

} // namespace artgen::logo
