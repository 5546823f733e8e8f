#pragma once
#include <QString>
QString musicFilePath();
