// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Raster.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace artgen {

Rgb mix(Rgb a, Rgb b, float t)
{
    // Per-channel linear interpolation: t = 0 gives a, t = 1 gives b; t is not clamped here, so
    // callers keep it in range.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scale(Rgb c, float k)
{
    return {c.r * k, c.g * k, c.b * k};
}

Rgb rgb(int r, int g, int b)
{
    // Channels keep the 0..255 scale as floats; rounding to 8 bits happens only in toImage.
    return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}

Plane::Plane(int width, int height, float value)
    : w_(width)
    , h_(height)
    , v_(static_cast<std::size_t>(width) * height, value)
{}

float Plane::clamped(int x, int y) const
{
    // Reads past the border repeat the edge pixel, e.g. x = -1 reads column 0, so gradients at the
    // edge do not drop to zero.
    return at(std::clamp(x, 0, w_ - 1), std::clamp(y, 0, h_ - 1));
}

Canvas::Canvas(int width, int height, Rgb fill)
    : w_(width)
    , h_(height)
    , v_(static_cast<std::size_t>(width) * height, fill)
{}

void Canvas::blend(int x, int y, Rgb c, float a)
{
    // Zero or negative opacity leaves the pixel untouched; opacity above 1 is capped so the colour
    // simply replaces it.
    if (a <= 0.0f)
        return;
    Rgb& p = at(x, y);
    p = mix(p, c, std::min(a, 1.0f));
}

QImage Canvas::toImage() const
{
    QImage image(w_, h_, QImage::Format_RGB32);
    // Rounds to nearest and clamps, so lit values above 255 or below 0 saturate instead of
    // wrapping.
    auto to8 = [](float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    for (int y = 0; y < h_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w_; ++x) {
            const Rgb c = at(x, y);
            line[x] = qRgb(to8(c.r), to8(c.g), to8(c.b));
        }
    }
    return image;
}

Canvas Canvas::downsampled(int factor) const
{
    // Integer division drops leftover rows and columns: width 10 with factor 4 gives width 2, and
    // the last two columns are ignored.
    Canvas out(w_ / factor, h_ / factor);
    const auto n = static_cast<float>(factor * factor);
    for (int y = 0; y < out.h_; ++y) {
        for (int x = 0; x < out.w_; ++x) {
            Rgb sum;
            for (int j = 0; j < factor; ++j) {
                for (int i = 0; i < factor; ++i) {
                    const Rgb c = at(x * factor + i, y * factor + j);
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                }
            }
            // Mean of the factor × factor block, e.g. factor 4 sums 16 samples and divides by 16.
            out.at(x, y) = scale(sum, 1.0f / n);
        }
    }
    return out;
}

namespace {

Plane alphaOf(const QImage& image)
{
    Plane plane(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            plane.at(x, y) = static_cast<float>(qAlpha(line[x])) / 255.0f;
    }
    return plane;
}

} // namespace

namespace {

// The alpha of `path` drawn white with `pen` and `brush` onto a transparent
// picture.
Plane rendered(int width, int height, const QPainterPath& path, const QTransform& transform,
               const QPen& pen, const QBrush& brush)
{
    // Premultiplied ARGB drawn in white on a transparent fill, so each pixel's alpha is the
    // shape's coverage and untouched pixels read 0.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawPath(path);
    painter.end();
    return alphaOf(image);
}

QPen roundPen(qreal width)
{
    return {Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

} // namespace

Plane coverage(int width, int height, const QPainterPath& path, const QTransform& transform,
               qreal strokeWidth)
{
    // A width of zero or less means no pen: the path is only filled.
    const QPen pen = strokeWidth > 0.0 ? roundPen(strokeWidth) : QPen(Qt::NoPen);
    return rendered(width, height, path, transform, pen, Qt::white);
}

Plane outline(int width, int height, const QPainterPath& path, const QTransform& transform,
              qreal penWidth)
{
    // No brush, so only the stroked outline covers pixels.
    return rendered(width, height, path, transform, roundPen(penWidth), Qt::NoBrush);
}

namespace {

void boxPass(const std::vector<float>& in, std::vector<float>& out, int n, int stride, int count,
             int lineStride, int radius)
{
    // Blurs `count` lines of `n` samples each.
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    // Sliding-window mean of 2·radius + 1 samples, edges clamped; stride and lineStride let the
    // same loop walk rows (1, w) or columns (w, 1).
    for (int line = 0; line < count; ++line) {
        const std::size_t base = static_cast<std::size_t>(line) * lineStride;
        auto sample = [&](int i) {
            return in[base + static_cast<std::size_t>(std::clamp(i, 0, n - 1)) * stride];
        };
        float sum = 0.0f;
        for (int i = -radius; i <= radius; ++i)
            sum += sample(i);
        for (int i = 0; i < n; ++i) {
            // Written before the update, so sum holds the window centred on i; adding the entering
            // and removing the leaving sample keeps the cost independent of the radius.
            out[base + static_cast<std::size_t>(i) * stride] = sum * norm;
            sum += sample(i + radius + 1) - sample(i - radius);
        }
    }
}

} // namespace

Plane blurred(const Plane& plane, int radius)
{
    // Radius zero or less returns the plane unchanged.
    if (radius <= 0)
        return plane;
    const int w = plane.width();
    const int h = plane.height();
    std::vector<float> a(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[static_cast<std::size_t>(y) * w + x] = plane.at(x, y);
    std::vector<float> b(a.size());
    // Three row-and-column box passes approximate a Gaussian; the passes ping-pong a → b → a, so
    // the result ends in a.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(a, b, w, 1, h, w, radius); // rows
        boxPass(b, a, h, w, w, 1, radius); // columns
    }
    Plane out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.at(x, y) = a[static_cast<std::size_t>(y) * w + x];
    return out;
}

Plane shifted(const Plane& plane, int dx, int dy)
{
    Plane out(plane.width(), plane.height());
    for (int y = 0; y < plane.height(); ++y)
        for (int x = 0; x < plane.width(); ++x)
            out.at(x, y) = plane.get(x - dx, y - dy);
    return out;
}

} // namespace artgen
