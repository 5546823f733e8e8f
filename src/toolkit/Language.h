// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The player's language: which of the program's catalogues the desktop asks
// for, loaded with Qt's own catalogue of the same language, and the texts
// translated through them. The desktop's locale (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them) is all that is read.
namespace tk::language {

// The first of `offered` (catalogue names: "de", "pt_BR") that the first
// possible of `wanted` asks for, `wanted` being the desktop's languages,
// most wanted first, as QLocale::uiLanguages() gives them ("de-DE",
// "de-Latn-DE", "de"); empty when none does. A region must match where
// both name one ("pt-PT" is not "pt_BR"); a language without one takes
// any catalogue of it ("pt" takes "pt_BR").
QString match(const QStringList& wanted, const QStringList& offered);

// Chooses from the catalogues "<prefix><name>.qm" in `folder` the one the
// desktop asks for, else `fallback`; loads it, and for any other than the
// fallback also Qt's own catalogue of that language, so that a desktop in
// a language the program lacks stays wholly in the fallback. Installs them
// into the application when it exists, else once it does (install()).
// The first call decides; later ones return its choice.
QString choose(const QString& folder, const QString& prefix, const QString& fallback);

// Puts `name` in place of the language chosen (tests lay out every window
// in every language in one program); false when there is no such
// catalogue, and then nothing changes.
bool use(const QString& name);

// The language chosen, by its catalogue's name; empty before choose().
QString current();

// The catalogues' names in `folder` ("de", "en", "pt_BR", ...), sorted.
QStringList offered(const QString& folder, const QString& prefix);

// Installs the catalogues chosen into the application just made.
void install();

// A text translated where the application may not exist yet (what the
// program says before it can open a window), as QCoreApplication::translate
// does once it does.
QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                  int n = -1);

} // namespace tk::language
