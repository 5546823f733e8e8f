// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

// The typefaces the pictures are drawn with. They are loaded from the files
// of their Debian packages (listed in packages.txt) rather than looked up by
// family name, so the drawing does not depend on what else is installed.
//
// - Liberation Sans Bold (fonts-liberation2, SIL Open Font License 1.1): the
//   numerals of the number faces and the logo's small capitals.
// - Dancing Script Bold (fonts-dancingscript, SIL Open Font License 1.1): the
//   script lettering of the title picture and of the logo.
namespace artgen::fonts {

// Loads both typefaces; throws std::runtime_error naming the missing file.
void load();

QFont numerals(int pixelSize);
QFont script(int pixelSize);

} // namespace artgen::fonts
