// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Title.h"

#include "Fonts.h"
#include "Noise.h"
#include "Raster.h"
#include "Relief.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen::title {

namespace {

constexpr int Width = 563;
constexpr int Height = 280;
constexpr int Oversample = 3;

// The mean colour the whole picture is levelled to (letters included).
constexpr float TargetR = 191.0f;
constexpr float TargetG = 136.0f;
constexpr float TargetB = 135.0f;

Rgb ramp(float t, const Rgb* stops, int n)
{
    t = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(n - 1);
    const int i = std::min(n - 2, static_cast<int>(t));
    return mix(stops[i], stops[i + 1], t - static_cast<float>(i));
}

// Wavy marble of pink, rose and dark red streaks: cloudy rose and pink,
// crossed by wandering dark red veins and a few pale ones.
Rgb groundMarble(float x, float y)
{
    const float pi = std::numbers::pi_v<float>;
    const float cloud = fractalNoise(x / 90.0f, y / 60.0f, 4, 31u);
    Rgb c =
        mix(rgb(196, 112, 120), rgb(238, 182, 182), std::clamp(cloud * 1.6f - 0.3f, 0.0f, 1.0f));

    const float warp = fractalNoise(x / 130.0f, y / 90.0f, 4, 4242u);
    const float bands = x * 0.010f + y * 0.034f + std::sin(x * 0.012f) * 0.7f + warp * 4.0f;
    const float broad = 0.5f + 0.5f * std::sin(bands * pi);
    c = mix(c, rgb(160, 52, 66), std::pow(1.0f - broad, 2.2f) * 0.85f);
    const float vein = std::pow(1.0f - std::fabs(std::sin(bands * pi)), 9.0f);
    c = mix(c, rgb(104, 16, 32), vein * 0.9f);

    const float warp2 = fractalNoise(x / 70.0f, y / 50.0f, 3, 5151u);
    const float bands2 = x * 0.021f - y * 0.012f + warp2 * 5.0f;
    const float pale = std::pow(1.0f - std::fabs(std::sin(bands2 * pi)), 14.0f);
    c = mix(c, rgb(250, 214, 212), pale * 0.45f);

    const float grain = (fractalNoise(x / 6.0f, y / 4.0f, 2, 99u) - 0.5f) * 14.0f;
    return {c.r + grain, c.g + grain, c.b + grain};
}

// Pale blue-and-white marble of the letters.
Rgb letterMarble(float x, float y)
{
    static const Rgb stops[] = {
        rgb(150, 182, 226),
        rgb(196, 216, 242),
        rgb(238, 244, 252),
        rgb(252, 253, 255),
    };
    const float warp = turbulence(x / 40.0f, y / 30.0f, 4, 777u);
    const float wave =
        0.5f + 0.5f * std::sin((x * 0.05f - y * 0.03f + warp * 4.0f) * std::numbers::pi_v<float>);
    return ramp(0.25f + 0.75f * std::pow(wave, 0.7f), stops, 4);
}

} // namespace

QImage draw(int ratio)
{
    // Canvas pixels per pixel of the picture at its own size: every length
    // below is given in those, and the materials are sampled there, so a
    // larger ratio draws the same picture with more pixels.
    const int u = Oversample * ratio;
    const int w = Width * u;
    const int h = Height * u;

    // "Mnemora" in script, leaning a little further than the typeface does.
    const QFont font = fonts::script(200);
    QPainterPath path;
    path.addText(0.0, 0.0, font, QStringLiteral("Mnemora"));
    path = QTransform(1.0, 0.0, -0.2, 1.0, 0.0, 0.0).map(path);
    const QRectF glyph = path.boundingRect();

    const qreal extrudeX = 8.0 * u;
    const qreal extrudeY = 7.0 * u;
    const QRectF room(34.0 * u, 38.0 * u, (Width - 68.0) * u - extrudeX,
                      (Height - 80.0) * u - extrudeY);
    const qreal s = std::min(room.width() / glyph.width(), room.height() / glyph.height());
    QTransform transform;
    transform.translate(room.center().x(), room.center().y());
    transform.scale(s, s);
    transform.translate(-glyph.center().x(), -glyph.center().y());

    // The script's strokes are thickened so that the marbled faces show.
    const qreal thicken = 8.0; // font units
    QPainterPathStroker stroker;
    stroker.setWidth(thicken);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath solid = (path + stroker.createStroke(path)).simplified();
    const Plane front = coverage(w, h, solid, transform);
    const Plane edge = outline(w, h, solid, transform, 1.2 * u);

    ReliefStyle style;
    style.unit = static_cast<float>(u);
    style.extrudeX = static_cast<float>(extrudeX);
    style.extrudeY = static_cast<float>(extrudeY);
    style.bevelRadius = 2 * u;
    style.bevelStrength = 6.0f;
    style.bevelContrast = 1.0f;
    style.highlight = 0.5f;
    style.rimColour = rgb(70, 80, 28);
    style.rimAmount = 0.9f;
    style.face = letterMarble;
    style.side = [](float, float) { return rgb(96, 106, 38); };
    style.sideShade = 0.78f;
    style.sideFacing = 0.28f;
    style.sideFalloff = 0.4f;
    style.shadowX = 5.0f * static_cast<float>(u);
    style.shadowY = 6.0f * static_cast<float>(u);
    style.shadowRadius = 3 * u;
    style.shadowOpacity = 0.5f;
    style.shadowColour = rgb(60, 10, 20);
    style.edgeColour = rgb(28, 32, 14);
    style.edgeOpacity = 0.9f;

    // Every step of the drawing mixes linearly with the ground, so drawing
    // the lettering once over black and once over white gives what it adds
    // (over black) and how much ground shows through (white minus black).
    // From these the ground is levelled so that the whole picture comes out
    // at the mean colour wanted.
    Canvas overBlack(w, h, Rgb{0.0f, 0.0f, 0.0f});
    Canvas overWhite(w, h, Rgb{1.0f, 1.0f, 1.0f});
    drawRelief(overBlack, front, style, &edge);
    drawRelief(overWhite, front, style, &edge);

    Canvas ground(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ground.at(x, y) = groundMarble(static_cast<float>(x) / static_cast<float>(u),
                                           static_cast<float>(y) / static_cast<float>(u));

    double seen = 0.0;
    // The lettering and the ground as drawn.
    double lr = 0.0;
    double lg = 0.0;
    double lb = 0.0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float through = overWhite.at(x, y).r - overBlack.at(x, y).r;
            const Rgb add = overBlack.at(x, y);
            const Rgb g = ground.at(x, y);
            seen += through;
            lr += g.r * through + add.r;
            lg += g.g * through + add.g;
            lb += g.b * through + add.b;
        }
    }
    const double n = static_cast<double>(w) * h;
    seen /= n;
    double dr = (TargetR - lr / n) / seen;
    double dg = (TargetG - lg / n) / seen;
    double db = (TargetB - lb / n) / seen;

    // The shift is exact before rounding to 8 bits, where the palest veins
    // clip; a few rounds on the finished pixels make up for that.
    QImage image;
    for (int round = 0; round < 4; ++round) {
        Canvas canvas(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float through = overWhite.at(x, y).r - overBlack.at(x, y).r;
                const Rgb add = overBlack.at(x, y);
                const Rgb g = ground.at(x, y);
                canvas.at(x, y) = {(g.r + static_cast<float>(dr)) * through + add.r,
                                   (g.g + static_cast<float>(dg)) * through + add.g,
                                   (g.b + static_cast<float>(db)) * through + add.b};
            }
        }
        image = canvas.downsampled(Oversample).toImage();
        double r = 0.0;
        double g = 0.0;
        double b = 0.0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                r += qRed(line[x]);
                g += qGreen(line[x]);
                b += qBlue(line[x]);
            }
        }
        const double m = static_cast<double>(image.width()) * image.height();
        dr += (TargetR - r / m) / seen;
        dg += (TargetG - g / m) / seen;
        db += (TargetB - b / m) / seen;
    }
    return image;
}

} // namespace artgen::title
