// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Raster.h"

#include <functional>

// Raised lettering: a flat-topped shape with softly rounded edges, extruded
// towards the lower right and casting a soft shadow behind it. Both the
// number faces and the title use it; they differ in materials and sizes.
namespace artgen {

struct ReliefStyle {
    // Pixels of the canvas per pixel of the finished picture (the canvas is
    // drawn larger and reduced at the end). Materials are called with
    // coordinates of the finished picture.
    float unit = 1.0f;

    // Offset of the back of the extrusion from the front, in canvas pixels.
    float extrudeX = 0.0f;
    float extrudeY = 0.0f;

    // Softness of the front's edges: blur radius of the height map in canvas
    // pixels, and how strongly the rounded rim catches the light.
    int bevelRadius = 4;
    float bevelStrength = 6.0f;
    float bevelContrast = 0.9f;
    float highlight = 0.25f; // white gleam on the lit rim
    // The rim turning away from the light takes on this colour (by up to
    // rimAmount) instead of merely darkening.
    Rgb rimColour;
    float rimAmount = 0.0f;

    // Direction towards the light: from the upper left and in front.
    float lightX = -0.55f;
    float lightY = -0.65f;
    float lightZ = 0.52f;

    // Colour of the front at a point.
    std::function<Rgb(float x, float y)> face;
    // Material of the extruded sides at a point of the picture: the sides
    // show what is there, so a grain runs on from the front across them.
    std::function<Rgb(float x, float y)> side;
    // Light on the sides: the material is scaled by sideShade + sideFacing *
    // facing, where `facing` is -1 for sides that face away from the light
    // up to +1 for sides towards it.
    float sideShade = 0.75f;
    float sideFacing = 0.25f;
    // How much darker the side is at the back than at the front.
    float sideFalloff = 0.0f;

    // Shadow cast behind the solid onto the ground.
    float shadowX = 0.0f;
    float shadowY = 0.0f;
    int shadowRadius = 0;
    float shadowOpacity = 0.0f;
    Rgb shadowColour;

    // A thin line along the front's outline (coverage given to drawRelief).
    Rgb edgeColour;
    float edgeOpacity = 0.0f;
};

// Draws the solid whose front is `front` (coverage) onto the canvas, which
// already holds the ground. `edge`, if not null, is the coverage of the line
// drawn along the front's outline.
void drawRelief(Canvas& canvas, const Plane& front, const ReliefStyle& style,
                const Plane* edge = nullptr);

} // namespace artgen
