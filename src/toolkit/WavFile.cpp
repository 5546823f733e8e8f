#include "WavFile.h"
