// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Services.h"

#include "MusicFile.h"

#include "audio/SoundOutput.h"
#include "game/Random.h"
#include "toolkit/Clock.h"

#include <utility>

namespace shell {

void installServices(Services services)
{
    static bool installed = false;
    Q_ASSERT_X(!installed, "installServices", "the services are put in place once");
    installed = true;
    // The lower layers each keep a hook of their own, so that none of them
    // depends on the program.
    tk::setClock(services.clock);
    audio::setSoundOutputFactory(std::move(services.soundOutput));
    setMusicSearchDirectories(std::move(services.musicFolders));
    game::Random::setSeedSource(std::move(services.seed));
}

} // namespace shell
