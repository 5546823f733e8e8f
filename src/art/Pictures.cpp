#include "Pictures.h"

#include <QPainter>
#include <QString>

namespace art {

namespace {

QImage load(const QString& name)
{
    return QImage(QStringLiteral(":/pictures/") + name);
}

// Stand-in while the drawn pictures are not in the resources yet.
QImage placeholder(QSize size, const QString& text)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(size.height() / 2);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(150, 100, 30));
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

QImage loadOr(const QString& name, QSize size, const QString& text)
{
    QImage image = load(name);
    return image.isNull() ? placeholder(size, text) : image;
}

} // namespace

QImage titlePicture()
{
    return loadOr(QStringLiteral("title.jpg"), {563, 280}, QStringLiteral("Mnemora"));
}

QImage numberFace(int k)
{
    return loadOr(QStringLiteral("face%1.jpg").arg(k, 2, 10, QLatin1Char('0')), {90, 95},
                  QString::number(k));
}

QImage musicLogo()
{
    return loadOr(QStringLiteral("logo.jpg"), {121, 61}, QStringLiteral("music"));
}

QIcon windowIcon()
{
    return QIcon(QStringLiteral(":/pictures/mnemora.ico"));
}

} // namespace art
