#pragma once

#include <QIcon>
#include <QImage>

// The program's pictures. All of them are compiled into the program as
// resources; nothing here reads a file at run time.
namespace art {

QImage titlePicture();    // 563 x 280, the title window's background
QImage numberFace(int k); // the numeral k, 1..27, each at its own size
QImage musicLogo();       // 121 x 61, beside the music credit
QIcon windowIcon();       // 32 x 32, every window's icon

} // namespace art
