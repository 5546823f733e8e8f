// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The media player lives with the rest of the sound in src/audio; this name
// stays for the code that still includes it from here.
#include "audio/MediaPlayer.h"
