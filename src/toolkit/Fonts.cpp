#include "Fonts.h"

namespace tk::Fonts {

QString family()
{
    // Liberation Sans (Debian's fonts-liberation2) is narrow enough for
    // every label to fit the width it was laid out for.
    return QStringLiteral("Liberation Sans");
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
