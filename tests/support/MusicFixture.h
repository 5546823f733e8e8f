// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TestServices.h"
#include "WavFixtures.h"

#include <QTemporaryDir>

// A folder holding a short, valid "music1.wav" where the program looks for
// its music while this object lives.
class MusicFixture {
public:
    explicit MusicFixture(int ms = 300)
    {
        wav::write(path(), wav::tone(1, 8000, 16, ms));
        testServices().musicFolders = {m_dir.path()};
    }
    ~MusicFixture() { testServices().musicFolders.clear(); }

    QString path() const { return m_dir.filePath(QStringLiteral("music1.wav")); }
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
