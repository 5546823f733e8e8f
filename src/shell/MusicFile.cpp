#include "MusicFile.h"
