// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <stdexcept>

namespace artgen::fonts {

namespace {

QString numeralFamily;
QString scriptFamily;

// The first of `paths` that loads: the same font file lies in different
// folders on different releases.
QString loadFile(const QStringList& paths)
{
    for (const QString& path : paths) {
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families =
            id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            return families.first();
    }
    throw std::runtime_error("cannot load the font file " + paths.join(" or ").toStdString());
}

QFont make(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setKerning(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    return font;
}

} // namespace

void load()
{
    // Liberation 2.1.5 on Debian 12 (fonts-liberation2) and on Debian 13
    // (fonts-liberation, which took over its files).
    numeralFamily =
        loadFile({QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"),
                  QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf")});
    scriptFamily = loadFile(
        {QStringLiteral("/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf")});
}

QFont numerals(int pixelSize)
{
    return make(numeralFamily, pixelSize, true);
}

QFont script(int pixelSize)
{
    return make(scriptFamily, pixelSize, true);
}

} // namespace artgen::fonts
