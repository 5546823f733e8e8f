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

float smoothstep(float a, float b, float x)
{
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A family of roughly parallel veins. Each vein is a level line of a field
// that rises steadily across the veins and is bent by smooth noise that
// never turns it back (its slope stays below the steady rise), so the
// veins wander and swell but never close into rings or islands.
struct Veins {
    float angle;       // direction of the veins, radians from the x axis
    float spacing;     // pixels between neighbouring veins, on average
    float bend;        // pixels the veins wander across their direction
    float bendScale;   // pixels over which they wander
    float width;       // typical half-width in pixels
    float widthSpread; // how much the width swells and thins along a vein
    float presence;    // share of the veins that show at all
    std::uint32_t seed;

    // The position along the veins and the field across them, which grows
    // by `spacing` from one vein to the next.
    void place(float x, float y, float& along, float& field) const
    {
        const float ca = std::cos(angle);
        const float sa = std::sin(angle);
        along = x * ca + y * sa;
        const float across = -x * sa + y * ca;
        field = across + (fractalNoise(x / bendScale, y / bendScale, 2, seed) - 0.5f) * 2.0f * bend
            + std::sin(along / (bendScale * 0.45f) + static_cast<float>(seed % 11u)) * bend * 0.15f;
    }

    // How strongly a vein covers (x, y), 0..1; `widen` times as wide for
    // the soft halo round it.
    float at(float x, float y, float widen = 1.0f) const
    {
        float along = 0.0f;
        float field = 0.0f;
        place(x, y, along, field);
        const float index = std::round(field / spacing);
        const float distance = std::fabs(field - index * spacing);
        const auto vein = static_cast<std::int32_t>(index);
        // Each vein its own strength; some not there at all.
        const float strength = static_cast<float>(hash(vein, 1, seed) % 1000u) / 1000.0f;
        if (strength > presence)
            return 0.0f;
        const float weight = 0.35f + 0.65f * strength / presence;
        // Along the vein it swells, thins and fades in and out.
        const float swell =
            fractalNoise(along / 45.0f, static_cast<float>(vein) * 7.3f, 2, seed + 1u);
        const float w = widen * width * std::max(0.25f, 1.0f + (swell - 0.5f) * 2.0f * widthSpread);
        const float fade =
            smoothstep(0.2f, 0.55f,
                       fractalNoise(along / 90.0f, static_cast<float>(vein) * 3.1f, 2, seed + 2u));
        return weight * fade * std::exp(-(distance * distance) / (w * w));
    }
};

// Wavy marble of pink, rose and dark red streaks: cloudy rose and pink,
// with broad soft bands of deeper rose, dark red veins of every width and
// strength, softened by a faint halo, and a few fine pale ones across them.
Rgb groundMarble(float x, float y)
{
    static const Veins bands{0.32f, 52.0f, 60.0f, 170.0f, 15.0f, 0.7f, 0.85f, 4242u};
    static const Veins dark{0.30f, 26.0f, 55.0f, 150.0f, 1.4f, 1.0f, 0.8f, 777u};
    static const Veins branch{0.48f, 70.0f, 40.0f, 110.0f, 2.2f, 0.9f, 0.6f, 2323u};
    static const Veins pale{-0.10f, 40.0f, 35.0f, 120.0f, 0.9f, 0.8f, 0.6f, 5151u};

    // Clouds of rose and pink drawn out into streaks along the veins.
    float along = 0.0f;
    float field = 0.0f;
    dark.place(x, y, along, field);
    const float cloud = fractalNoise(along / 150.0f, field / 18.0f, 4, 31u);
    Rgb c =
        mix(rgb(192, 100, 112), rgb(244, 194, 194), std::clamp(cloud * 2.0f - 0.5f, 0.0f, 1.0f));
    c = mix(c, rgb(158, 50, 64), bands.at(x, y) * 0.75f);
    for (const Veins* v : {&branch, &dark}) {
        c = mix(c, rgb(140, 40, 56), v->at(x, y, 3.5f) * 0.35f);
        c = mix(c, rgb(100, 14, 30), v->at(x, y) * 0.9f);
    }
    c = mix(c, rgb(252, 222, 220), pale.at(x, y, 2.5f) * 0.25f);
    c = mix(c, rgb(252, 226, 224), pale.at(x, y) * 0.6f);

    const float grain = (fractalNoise(x / 6.0f, y / 4.0f, 2, 99u) - 0.5f) * 10.0f;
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
