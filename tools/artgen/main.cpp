// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// mnemora-artgen: draws every picture of the game and synthesises its music.
//
//   mnemora-artgen <folder> [faces|title|logo|icon|music]...
//
// writes into <folder> (the repository's assets/ folder):
//   pictures/title.jpg, pictures/face01.jpg .. face27.jpg, pictures/logo.jpg,
//   pictures/mnemora.ico, each also drawn at twice its size for dense screens
//   (title@2x.jpg, face01@2x.jpg, ..., logo@2x.jpg, mnemora@2x.png), the
//   window icon's other sizes (pictures/mnemora16.png .. mnemora128.png),
//   pictures.qrc (the resource file the game embeds),
//   music1.wav, contact-sheet.png (the faces at a glance, for reviewers) and
//   icons/hicolor/... (the icon for the desktop).
// With part names it redraws only those parts. The output is the same, byte
// for byte, on every run.

#include "Faces.h"
#include "Fonts.h"
#include "Icon.h"
#include "Logo.h"
#include "Synth.h"
#include "Title.h"
#include "Tune.h"
#include "Writers.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <set>

namespace {

using namespace artgen;

constexpr int PictureQuality = 75;
constexpr int LogoQuality = 85;

QString faceName(int k, const char* suffix = "")
{
    return QStringLiteral("face%1%2.jpg")
        .arg(k, 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(suffix));
}

// The window icon's further sizes, beside the 32-pixel icon file and the
// 64-pixel picture for dense screens: those a title bar or task bar asks
// for (16 to 48), and twice them for dense screens (32 and 64 are there).
constexpr int WindowIconSizes[] = {16, 22, 24, 44, 48, 96, 128};

QString iconName(int size)
{
    return QStringLiteral("mnemora%1.png").arg(size);
}

void writeResourceFile(const QString& out)
{
    QStringList names{QStringLiteral("title.jpg")};
    for (int k = 1; k <= faces::Count; ++k)
        names << faceName(k);
    names << QStringLiteral("logo.jpg") << QStringLiteral("mnemora.ico");
    for (const int size : WindowIconSizes)
        names << iconName(size);
    names << QStringLiteral("title@2x.jpg");
    for (int k = 1; k <= faces::Count; ++k)
        names << faceName(k, "@2x");
    names << QStringLiteral("logo@2x.jpg") << QStringLiteral("mnemora@2x.png");

    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n"
                     "<!-- Written by mnemora-artgen. -->\n"
                     "<qresource prefix=\"/pictures\">\n";
    for (const QString& name : names)
        qrc += "    <file alias=\"" + name.toUtf8() + "\">pictures/" + name.toUtf8() + "</file>\n";
    qrc += "</qresource>\n</RCC>\n";
    writers::bytes(out + QStringLiteral("/pictures.qrc"), qrc);
}

void writeFaces(const QString& out)
{
    QImage all[faces::Count];
    for (int k = 1; k <= faces::Count; ++k) {
        all[k - 1] = faces::draw(k);
        writers::jpeg(out + QStringLiteral("/pictures/") + faceName(k), all[k - 1], PictureQuality);
        writers::jpeg(out + QStringLiteral("/pictures/") + faceName(k, "@2x"), faces::draw(k, 2),
                      PictureQuality);
    }
    writers::png(out + QStringLiteral("/contact-sheet.png"), faces::contactSheet(all));
}

void writeIcons(const QString& out)
{
    const writers::Icon16 icon = icon::pixels();
    writers::bytes(out + QStringLiteral("/pictures/mnemora.ico"), writers::ico(icon));
    // At twice its size the face is drawn smoothly: 16 hand-set colours
    // blown up would look coarse next to the text of a dense screen.
    writers::png(out + QStringLiteral("/pictures/mnemora@2x.png"), icon::drawSmooth(64));
    // Up to 24 pixels set pixel by pixel, larger ones drawn smoothly.
    for (const int size : WindowIconSizes)
        writers::png(out + QStringLiteral("/pictures/") + iconName(size), icon::pixelArt(size));
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("/icons/hicolor/%1x%1/apps/").arg(size);
        // At 16 and 32 pixels the icon is the one set pixel by pixel.
        const QImage image = size == 32 ? icon::toImage(icon) : icon::pixelArt(size);
        writers::png(out + dir + QStringLiteral("mnemora.png"), image);
    }
    writers::bytes(out + QStringLiteral("/icons/hicolor/scalable/apps/mnemora.svg"), icon::svg());
}

void writeMusic(const QString& out)
{
    // Played on both channels of a stereo desktop it measures -18 LUFS, the
    // level of a quiet game's music, and peaks well below full scale.
    const auto samples = synth::render(tune::score(), tune::length(), -18.0, -1.5);
    writers::bytes(out + QStringLiteral("/music1.wav"),
                   writers::wav(samples, synth::SampleRate, 1));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: mnemora-artgen <folder> [faces|title|logo|icon|music]...\n");
        return 2;
    }
    const QString& out = args.first();
    std::set<QString> parts(args.begin() + 1, args.end());
    const bool all = parts.empty();
    auto wanted = [&](const char* part) {
        return all || parts.contains(QString::fromLatin1(part));
    };

    try {
        fonts::load();
        if (wanted("faces"))
            writeFaces(out);
        if (wanted("title")) {
            writers::jpeg(out + QStringLiteral("/pictures/title.jpg"), title::draw(),
                          PictureQuality);
            writers::jpeg(out + QStringLiteral("/pictures/title@2x.jpg"), title::draw(2),
                          PictureQuality);
        }
        if (wanted("logo")) {
            writers::jpeg(out + QStringLiteral("/pictures/logo.jpg"), logo::draw(), LogoQuality);
            writers::jpeg(out + QStringLiteral("/pictures/logo@2x.jpg"), logo::draw(2),
                          LogoQuality);
        }
        if (wanted("icon"))
            writeIcons(out);
        if (wanted("music"))
            writeMusic(out);
        writeResourceFile(out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mnemora-artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
