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

QString loadFile(const QString& path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw std::runtime_error("cannot load the font file " + path.toStdString());
    return families.first();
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
    numeralFamily =
        loadFile(QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"));
    scriptFamily =
        loadFile(QStringLiteral("/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf"));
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
