// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Icon.h"

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace artgen::icon {

namespace {

// The icon pixel by pixel: . transparent, K black, Y yellow, R red.
// clang-format off
constexpr const char* Art[32] = {
        "..............KKKK..............",
        "..........KKKKYYYYKKKK..........",
        "........KKYYYYYYYYYYYYKK........",
        ".......KYYYYYYYYYYYYYYYYK.......",
        ".....KKYYYYYYYYYYYYYYYYYYKK.....",
        "....KYYYYYYYYYYYYYYYYYYYYYYK....",
        "....KYYYYYYYYYYYYYYYYYYYYYYK....",
        "...KYYYYYYYKKYYYYYYKKYYYYYYYK...",
        "..KYYYYYYYKKKKYYYYKKKKYYYYYYYK..",
        "..KYYYYYYYKKKKYYYYKKKKYYYYYYYK..",
        ".KYYYYYYYYKKKKYYYYKKKKYYYYYYYYK.",
        ".KYYYYYYYYKKKKYYYYKKKKYYYYYYYYK.",
        ".KYYYYYYYYKKKKYYYYKKKKYYYYYYYYK.",
        ".KYYYYYYYYYKKYYYYYYKKYYYYYYYYYK.",
        "KYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYK",
        "KYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYK",
        "KYYYYYYYKYYYYYYYYYYYYYYKYYYYYYYK",
        "KYYYYYYKYYYYYYYYYYYYYYYYKYYYYYYK",
        ".KYYYYKKYYYYYYYYYYYYYYYYKKYYYYK.",
        ".KYYYYYYKYYYYYYYYYYYYYYKYYYYYYK.",
        ".KYYYYYYKYYYYYYYYYYYYYYKYYYYYYK.",
        ".KYYYYYYYKYYYYYYYYYYYYKYYYYYYYK.",
        "..KYYYYYYYKKKKKKKKKKKKYYYYYYYK..",
        "..KYYYYYYYYKRRRRRRRRKYYYYYYYYK..",
        "...KYYYYYYYYKKRRRRKKYYYYYYYYK...",
        "....KYYYYYYYYYKKKKYYYYYYYYYK....",
        "....KYYYYYYYYYYYYYYYYYYYYYYK....",
        ".....KKYYYYYYYYYYYYYYYYYYKK.....",
        ".......KYYYYYYYYYYYYYYYYK.......",
        "........KKYYYYYYYYYYYYKK........",
        "..........KKKKYYYYKKKK..........",
        "..............KKKK..............",
};

// The same face set pixel by pixel for the smaller sizes at which window
// managers and task bars show it, rather than the 32-pixel one shrunk:
// outline, eyes and smile stay one crisp pixel wide in the three colours.
constexpr const char* Art16[16] = {
    ".....KKKKKK.....",
    "...KKYYYYYYKK...",
    "..KYYYYYYYYYYK..",
    ".KYYYYYYYYYYYYK.",
    ".KYYKKYYYYKKYYK.",
    "KYYYKKYYYYKKYYYK",
    "KYYYKKYYYYKKYYYK",
    "KYYYYYYYYYYYYYYK",
    "KYYKYYYYYYYYKYYK",
    "KYKKYYYYYYYYKKYK",
    "KYYYKYYYYYYKYYYK",
    ".KYYYKKKKKKYYYK.",
    ".KYYYYKRRKYYYYK.",
    "..KYYYYKKYYYYK..",
    "...KKYYYYYYKK...",
    ".....KKKKKK.....",
};
// The 22-pixel face, read like Art16: pixelArt indexes art[y][x] for x and y below the size, so
// there must be 22 rows and each must hold exactly 22 characters.
constexpr const char* Art22[22] = {
    "........KKKKKK........",
    "......KKYYYYYYKK......",
    "....KKYYYYYYYYYYKK....",
    "...KYYYYYYYYYYYYYYK...",
    "..KYYYYYYYYYYYYYYYYK..",
    "..KYYYYKKYYYYKKYYYYK..",
    ".KYYYYYKKYYYYKKYYYYYK.",
    ".KYYYYYKKYYYYKKYYYYYK.",
    "KYYYYYYKKYYYYKKYYYYYYK",
    "KYYYYYYYYYYYYYYYYYYYYK",
    "KYYYYYYYYYYYYYYYYYYYYK",
    "KYYYYKYYYYYYYYYYKYYYYK",
    "KYYYKKYYYYYYYYYYKKYYYK",
    "KYYYYKYYYYYYYYYYKYYYYK",
    ".KYYYYKYYYYYYYYKYYYYK.",
    ".KYYYYYKKKKKKKKYYYYYK.",
    "..KYYYYYKRRRRKYYYYYK..",
    "..KYYYYYYKKKKYYYYYYK..",
    "...KYYYYYYYYYYYYYYK...",
    "....KKYYYYYYYYYYKK....",
    "......KKYYYYYYKK......",
    "........KKKKKK........",
};
// The 24-pixel face, with the same rule of 24 rows of 24 characters each; a shorter row would make
// pixelArt read past its end.
constexpr const char* Art24[24] = {
    ".........KKKKKK.........",
    ".......KKYYYYYYKK.......",
    ".....KKYYYYYYYYYYKK.....",
    "....KYYYYYYYYYYYYYYK....",
    "...KYYYYYYYYYYYYYYYYK...",
    "..KYYYYYKYYYYYYKYYYYYK..",
    "..KYYYYKKKYYYYKKKYYYYK..",
    ".KYYYYYKKKYYYYKKKYYYYYK.",
    ".KYYYYYKKKYYYYKKKYYYYYK.",
    "KYYYYYYYKYYYYYYKYYYYYYYK",
    "KYYYYYYYYYYYYYYYYYYYYYYK",
    "KYYYYYYYYYYYYYYYYYYYYYYK",
    "KYYYYYKYYYYYYYYYYKYYYYYK",
    "KYYYYKKYYYYYYYYYYKKYYYYK",
    "KYYYYYKYYYYYYYYYYKYYYYYK",
    ".KYYYYYKYYYYYYYYKYYYYYK.",
    ".KYYYYYYKKKKKKKKYYYYYYK.",
    "..KYYYYYYKRRRRKYYYYYYK..",
    "..KYYYYYYYKKKKYYYYYYYK..",
    "...KYYYYYYYYYYYYYYYYK...",
    "....KYYYYYYYYYYYYYYK....",
    ".....KKYYYYYYYYYYKK.....",
    ".......KKYYYYYYKK.......",
    ".........KKKKKK.........",
};
// clang-format on

// The standard 16-colour palette, in its usual order.
constexpr std::array<QRgb, 16> StandardPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
// Indices into StandardPalette, not colours: entry 0 is black, 9 is (255, 0, 0) and 11 is (255,
// 255, 0). pixels() stores these indices, and toImage looks them up again.
constexpr std::uint8_t Black = 0;
constexpr std::uint8_t Red = 9;
constexpr std::uint8_t Yellow = 11;

// The same face as shapes on a 32 x 32 grid, for smooth drawing at any size
// and for the vector file.
struct Shape {
    // In grid units of the 32 x 32 face. drawSmooth scales these to the picture's size, while svg
    // writes them unchanged into its 32 x 32 viewBox.
    QPainterPath path;
    QColor fill;        // invalid: not filled
    qreal stroke = 0.0; // black outline width, 0: none
};

// Builds the shapes in painting order: the face disc, the two eyes, the mouth and last the
// unfilled smile. drawSmooth and svg both walk this order, so each later shape lies over the
// earlier ones.
std::vector<Shape> shapes()
{
    const QColor yellowColour(255, 255, 0);
    const QColor redColour(255, 0, 0);
    std::vector<Shape> out;

    QPainterPath face;
    // The radius 15.3 plus half the 1.0 outline reaches 15.8 from the centre at 16, which leaves
    // 0.2 units before the grid's edge.
    face.addEllipse(QPointF(16.0, 16.0), 15.3, 15.3);
    out.push_back({face, yellowColour, 1.0});

    for (const qreal x : {12.0, 20.0}) {
        QPainterPath eye;
        // Upright ovals 2 wide and 3.5 tall on each side; their centres at 12 and 20 lie 4 units
        // either side of the middle at 16.
        eye.addEllipse(QPointF(x, 10.5), 2.0, 3.5);
        out.push_back({eye, Qt::black, 0.0});
    }

    // The open mouth at the bottom of the smile.
    constexpr qreal k = 0.5523; // a quarter ellipse as a cubic
    QPainterPath mouth;
    // A flat top edge runs from 11 to 21 at y 22.5, then two quarter-ellipse cubics bend down to
    // (16, 25) and back. Together they make a half ellipse with radii 5 and 2.5.
    mouth.moveTo(11.0, 22.5);
    mouth.lineTo(21.0, 22.5);
    mouth.cubicTo(21.0, 22.5 + 2.5 * k, 16.0 + 5.0 * k, 25.0, 16.0, 25.0);
    mouth.cubicTo(16.0 - 5.0 * k, 25.0, 11.0, 22.5 + 2.5 * k, 11.0, 22.5);
    mouth.closeSubpath();
    out.push_back({mouth, redColour, 1.0});

    QPainterPath smile;
    // A single cubic between two end points at y 17.2, pulled down by control points at y 27.6. It
    // is symmetric about x 16, since 8.2 and 23.8 both lie 7.8 from the centre.
    smile.moveTo(7.5, 17.2);
    smile.cubicTo(8.2, 27.6, 23.8, 27.6, 24.5, 17.2);
    // the short strokes across its ends
    smile.moveTo(6.2, 18.7);
    smile.lineTo(8.8, 16.2);
    smile.moveTo(25.8, 18.7);
    smile.lineTo(23.2, 16.2);
    // The invalid QColor means no fill, so only the 1.1-wide black line shows. The curve is open,
    // and the two end strokes are separate subpaths.
    out.push_back({smile, QColor(), 1.1});
    return out;
}

// Formats to three decimals, then drops trailing zeros and a bare point. For example, 15.3 gives
// "15.300" and then "15.3", and 16.0 gives "16.000" and then "16".
QString number(qreal v)
{
    QString s = QString::number(v, 'f', 3);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

QString svgPathData(const QPainterPath& path)
{
    QString d;
    // QPainterPath stores a cubic as a CurveToElement that carries the first control point,
    // followed by two CurveToDataElements for the second control point and the end point. The
    // curve case reads both of them and steps past them with i += 2.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += QStringLiteral("M%1 %2 ").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::LineToElement:
            d += QStringLiteral("L%1 %2 ").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6 ")
                     .arg(number(e.x), number(e.y), number(c2.x), number(c2.y), number(end.x),
                          number(end.y));
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement: break;
        }
    }
    // Each command ends with a space, and trimmed() removes the last one.
    return d.trimmed();
}

} // namespace

// Fills the icon from the 32-pixel Art grid in row-major order, at index y * 32 + x. Any character
// other than K, Y or R counts as transparent. Such a pixel still gets the index Black, so every
// index points into the palette.
writers::Icon16 pixels()
{
    writers::Icon16 icon;
    icon.palette = StandardPalette;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int i = y * 32 + x;
            switch (Art[y][x]) {
            case 'K': icon.index[i] = Black; break;
            case 'Y': icon.index[i] = Yellow; break;
            case 'R': icon.index[i] = Red; break;
            default:
                icon.index[i] = Black;
                icon.transparent[i] = true;
                break;
            }
        }
    }
    return icon;
}

// Reverses pixels(). A flagged pixel becomes fully clear, and every other pixel takes its palette
// entry, so Art's black, yellow and red come back.
QImage toImage(const writers::Icon16& icon)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int i = y * 32 + x;
            image.setPixel(x, y,
                           icon.transparent[i] ? qRgba(0, 0, 0, 0) : icon.palette[icon.index[i]]);
        }
    return image;
}

// Uses the hand-set grid for 16, 22, 24 and 32 pixels; any other size falls back to drawSmooth. In
// the grids, characters other than K, Y and R stay fully transparent.
QImage pixelArt(int size)
{
    const char* const* art = nullptr;
    switch (size) {
    case 16: art = Art16; break;
    case 22: art = Art22; break;
    case 24: art = Art24; break;
    case 32: art = Art; break;
    default: return drawSmooth(size);
    }
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            QRgb c = qRgba(0, 0, 0, 0);
            switch (art[y][x]) {
            case 'K': c = qRgb(0, 0, 0); break;
            case 'Y': c = qRgb(255, 255, 0); break;
            case 'R': c = qRgb(255, 0, 0); break;
            default: break;
            }
            image.setPixel(x, y, c);
        }
    }
    return image;
}

QImage drawSmooth(int size)
{
    // Premultiplied, as the PNG writer wants a picture with transparency.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit grid onto the picture. At size 48, for example, each unit covers 1.5
    // pixels, so the face's radius of 15.3 becomes about 23 pixels.
    painter.scale(size / 32.0, size / 32.0);
    for (const Shape& shape : shapes()) {
        // Brush and pen are set again for every shape because the painter keeps them between
        // draws. Without this, the outline-free eyes would take the previous shape's pen.
        painter.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
        if (shape.stroke > 0.0)
            painter.setPen(
                QPen(Qt::black, shape.stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            painter.setPen(Qt::NoPen);
        painter.drawPath(shape.path);
    }
    painter.end();
    return image;
}

// Writes the same shapes as drawSmooth, one path element each. The fill is "none" for the unfilled
// smile, and stroke attributes appear only when the width is above zero. Every coordinate goes
// through number(), so none carries trailing zeros.
QByteArray svg()
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!-- The Mnemora window icon, written by mnemora-artgen. -->\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" "
                                 "height=\"32\" viewBox=\"0 0 32 32\">\n");
    for (const Shape& shape : shapes()) {
        // QColor::name() gives the colour as #rrggbb.
        const QString fill = shape.fill.isValid() ? shape.fill.name() : QStringLiteral("none");
        QString stroke;
        if (shape.stroke > 0.0)
            stroke =
                QStringLiteral(" stroke=\"#000000\" stroke-width=\"%1\" stroke-linecap=\"round\""
                               " stroke-linejoin=\"round\"")
                    .arg(number(shape.stroke));
        out += QStringLiteral("  <path fill=\"%1\"%2 d=\"%3\"/>\n")
                   .arg(fill, stroke, svgPathData(shape.path));
    }
    out += QStringLiteral("</svg>\n");
    return out.toUtf8();
}

} // namespace artgen::icon
