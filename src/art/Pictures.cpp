#include "Pictures.h"

#include <QHash>
#include <QString>

// The pictures are compiled into the game's static library; a reference to
// the resource's initialiser keeps the linker from dropping it.
static void initPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace art {

namespace {

QImage load(const QString& name)
{
    static const bool ready = (initPictures(), true);
    Q_UNUSED(ready);
    // Each picture is decoded once; the controls it is assigned to share it
    // (QImage copies on write, and nothing writes to these).
    static QHash<QString, QImage> decoded;
    auto it = decoded.find(name);
    if (it == decoded.end())
        it = decoded.insert(name, QImage(QStringLiteral(":/pictures/") + name));
    return *it;
}

} // namespace

QImage titlePicture()
{
    return load(QStringLiteral("title.jpg"));
}

QImage numberFace(int k)
{
    return load(QStringLiteral("face%1.jpg").arg(k, 2, 10, QLatin1Char('0')));
}

QImage musicLogo()
{
    return load(QStringLiteral("logo.jpg"));
}

QIcon windowIcon()
{
    return {QPixmap::fromImage(load(QStringLiteral("mnemora.ico")))};
}

} // namespace art
