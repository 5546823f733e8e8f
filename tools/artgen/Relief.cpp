// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Relief.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

struct Gradient {
    float x = 0.0f;
    float y = 0.0f;
};

Gradient gradientAt(const Plane& height, int x, int y)
{
    return {(height.clamped(x + 1, y) - height.clamped(x - 1, y)) * 0.5f,
            (height.clamped(x, y + 1) - height.clamped(x, y - 1)) * 0.5f};
}

} // namespace

// One pass each for the face's light, the extruded sides and the shadow,
// kept together so that the pictures stay byte for byte as committed.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void drawRelief(Canvas& canvas, const Plane& front, const ReliefStyle& style, const Plane* edge)
{
    const int w = canvas.width();
    const int h = canvas.height();
    const Plane height = blurred(front, style.bevelRadius);
    const float u = style.unit;

    // The extruded sides: copies of the front swept back step by step, the
    // deepest first, each lit after the outline point it came from and
    // showing the material where it lies.
    const int steps = std::max(1,
                               static_cast<int>(std::ceil(std::max(std::fabs(style.extrudeX),
                                                                   std::fabs(style.extrudeY)))));
    const float lightLen = std::hypot(style.lightX, style.lightY);
    const float lx = style.lightX / lightLen;
    const float ly = style.lightY / lightLen;
    Plane light(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (front.at(x, y) <= 0.0f)
                continue;
            const Gradient g = gradientAt(height, x, y);
            const float len = std::hypot(g.x, g.y);
            // The outward normal of the outline is against the gradient.
            const float facing = len > 1e-5f ? (-g.x * lx - g.y * ly) / len : 0.0f;
            light.at(x, y) = style.sideShade + style.sideFacing * facing;
        }
    }
    // The material only where a side can lie: within the sweep's reach.
    Plane reach = front;
    for (int k = 1; k <= steps; ++k) {
        const int dx = static_cast<int>(std::lround(style.extrudeX * k / steps));
        const int dy = static_cast<int>(std::lround(style.extrudeY * k / steps));
        for (int y = std::max(0, dy); y < std::min(h, h + dy); ++y)
            for (int x = std::max(0, dx); x < std::min(w, w + dx); ++x)
                reach.at(x, y) = std::max(reach.at(x, y), front.at(x - dx, y - dy));
    }
    Canvas material(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (reach.at(x, y) > 0.0f)
                material.at(x, y) =
                    style.side(static_cast<float>(x) / u, static_cast<float>(y) / u);
    Canvas sides(w, h);
    Plane sidesAlpha(w, h);
    for (int k = steps; k >= 1; --k) {
        const int dx = static_cast<int>(std::lround(style.extrudeX * k / steps));
        const int dy = static_cast<int>(std::lround(style.extrudeY * k / steps));
        const float shade =
            1.0f - style.sideFalloff * static_cast<float>(k) / static_cast<float>(steps);
        for (int y = std::max(0, dy); y < std::min(h, h + dy); ++y) {
            for (int x = std::max(0, dx); x < std::min(w, w + dx); ++x) {
                const float a = front.at(x - dx, y - dy);
                if (a <= 0.0f)
                    continue;
                const Rgb c = scale(material.at(x, y), shade * light.at(x - dx, y - dy));
                Rgb& p = sides.at(x, y);
                p = {p.r * (1.0f - a) + c.r * a, p.g * (1.0f - a) + c.g * a,
                     p.b * (1.0f - a) + c.b * a};
                float& pa = sidesAlpha.at(x, y);
                pa = pa * (1.0f - a) + a;
            }
        }
    }

    // The shadow of the whole solid, cast behind it.
    if (style.shadowOpacity > 0.0f) {
        Plane solid(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                solid.at(x, y) = std::max(front.at(x, y), sidesAlpha.at(x, y));
        const Plane shadow = blurred(shifted(solid, static_cast<int>(std::lround(style.shadowX)),
                                             static_cast<int>(std::lround(style.shadowY))),
                                     style.shadowRadius);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                canvas.blend(x, y, style.shadowColour, shadow.at(x, y) * style.shadowOpacity);
    }

    // Sides over the ground (premultiplied "over").
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float a = sidesAlpha.at(x, y);
            if (a <= 0.0f)
                continue;
            Rgb& p = canvas.at(x, y);
            const Rgb s = sides.at(x, y);
            p = {p.r * (1.0f - a) + s.r, p.g * (1.0f - a) + s.g, p.b * (1.0f - a) + s.b};
        }
    }

    // The front, lit as a slightly domed surface: flat in the middle and
    // rounding off at the edges.
    const float l3 = std::sqrt(style.lightX * style.lightX + style.lightY * style.lightY
                               + style.lightZ * style.lightZ);
    const float Lx = style.lightX / l3;
    const float Ly = style.lightY / l3;
    const float Lz = style.lightZ / l3;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float a = front.at(x, y);
            if (a <= 0.0f)
                continue;
            const Gradient g = gradientAt(height, x, y);
            float nx = -g.x * style.bevelStrength * static_cast<float>(style.bevelRadius);
            float ny = -g.y * style.bevelStrength * static_cast<float>(style.bevelRadius);
            float nz = 1.0f;
            const float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
            nx /= nl;
            ny /= nl;
            nz /= nl;
            const float diffuse = nx * Lx + ny * Ly + nz * Lz;
            const float shade = 1.0f + (diffuse - Lz) * style.bevelContrast;
            // A gleam where the rim turns towards the light.
            const float gleam =
                std::pow(std::max(0.0f, diffuse - Lz) / (1.0f - Lz), 2.0f) * style.highlight;
            Rgb c = scale(style.face(static_cast<float>(x) / u, static_cast<float>(y) / u),
                          std::max(0.0f, shade));
            if (style.rimAmount > 0.0f && shade < 1.0f)
                c = mix(c, style.rimColour, std::min(1.0f, (1.0f - shade) * style.rimAmount));
            c = mix(c, rgb(255, 255, 255), std::min(1.0f, gleam));
            canvas.blend(x, y, c, a);
        }
    }

    if (edge != nullptr && style.edgeOpacity > 0.0f) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                canvas.blend(x, y, style.edgeColour, edge->at(x, y) * style.edgeOpacity);
    }
}

} // namespace artgen
