#include "MusicFile.h"
#include <QCoreApplication>
QString musicFilePath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/music1.wav"); }
