// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include <vector>

// Floating-point rasters: the generator paints in linear arithmetic at a
// multiple of the final size and only rounds to 8-bit pixels at the end.
namespace artgen {

struct Rgb {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

Rgb mix(Rgb a, Rgb b, float t);
Rgb scale(Rgb c, float k);
Rgb rgb(int r, int g, int b); // from 0..255 components

// One channel, e.g. the coverage of a shape.
class Plane {
public:
    Plane() = default;
    Plane(int width, int height, float value = 0.0f);

    int width() const { return w_; }
    int height() const { return h_; }
    float& at(int x, int y) { return v_[static_cast<std::size_t>(y) * w_ + x]; }
    float at(int x, int y) const { return v_[static_cast<std::size_t>(y) * w_ + x]; }
    // Outside the plane reads as 0.
    float get(int x, int y) const
    {
        return (x < 0 || y < 0 || x >= w_ || y >= h_) ? 0.0f : at(x, y);
    }
    // Clamped at the border (for gradients).
    float clamped(int x, int y) const;

private:
    int w_ = 0;
    int h_ = 0;
    std::vector<float> v_;
};

// Colour picture.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Rgb fill = {});

    int width() const { return w_; }
    int height() const { return h_; }
    Rgb& at(int x, int y) { return v_[static_cast<std::size_t>(y) * w_ + x]; }
    Rgb at(int x, int y) const { return v_[static_cast<std::size_t>(y) * w_ + x]; }

    // Lays colour c over the pixel with opacity a.
    void blend(int x, int y, Rgb c, float a);

    QImage toImage() const;               // rounds to RGB32
    Canvas downsampled(int factor) const; // box average

private:
    int w_ = 0;
    int h_ = 0;
    std::vector<Rgb> v_;
};

// Coverage of a path, filled and optionally also stroked with a round pen of
// the given width (which thickens it and rounds its corners).
Plane coverage(int width, int height, const QPainterPath& path, const QTransform& transform,
               qreal strokeWidth = 0.0);

// Coverage of the outline alone, stroked with a round pen.
Plane outline(int width, int height, const QPainterPath& path, const QTransform& transform,
              qreal penWidth);

// Approximate Gaussian blur: three box passes of the given radius each way.
Plane blurred(const Plane& plane, int radius);

// The plane moved by (dx, dy) whole pixels; uncovered pixels read 0.
Plane shifted(const Plane& plane, int dx, int dy);

} // namespace artgen
