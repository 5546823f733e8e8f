// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

namespace tk::Fonts {

QString family()
{
    // Carlito (Debian's fonts-crosextra-carlito) is a clear screen face that
    // is narrow enough for every label to fit the width it was laid out for
    // at the laid-out size: the longest line of the help window takes 449 of
    // its 472 pixels at 11 pixels, and a line of text is 13 pixels tall, as
    // the labels were drawn. At that size Liberation Sans runs up to 5 %
    // and DejaVu Sans up to 18 % past the laid-out widths, which pushes the
    // help text past the window's edge.
    return QStringLiteral("Carlito");
}

QFont ui(int pixelSize, bool bold, bool underline)
{
    QFont font(family());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace tk::Fonts
