#pragma once

#include <QImage>

// The title picture: "Mnemora" in raised script on pink marble, 563 x 280.
namespace artgen::title {

QImage draw();

} // namespace artgen::title
