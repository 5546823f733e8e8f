// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace tk::language {

namespace {

// The one language choice for the whole process. An empty folder means choose() has not run yet,
// and installed tells whether ours and qt are in the application right now.
struct Chosen {
    QString folder;
    QString prefix;
    QString fallback;
    QString name;
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qt;
    bool installed = false;
};

Chosen& chosen()
{
    // A function-local static is built on first use, so the choice can be made before any
    // QCoreApplication exists.
    static Chosen c;
    return c;
}

// "pt-BR" and "pt_BR" alike as language and region.
QString languageOf(const QString& name)
{
    // The part before the first '_' is the language: "pt_BR" gives "pt", and "de" comes back
    // whole.
    return name.section(QLatin1Char('_'), 0, 0);
}

void uninstall()
{
    // This does nothing unless the translators were installed and the application still exists.
    // The translators stay owned here, so install() can put them back.
    Chosen& c = chosen();
    if (!c.installed || !QCoreApplication::instance())
        return;
    if (c.ours)
        QCoreApplication::removeTranslator(c.ours.get());
    if (c.qt)
        QCoreApplication::removeTranslator(c.qt.get());
    c.installed = false;
}

// The new translators are loaded before the old ones are touched. A catalogue that fails to load
// returns false and leaves the current language, its locale and its installation as they were. A
// missing Qt catalogue is not a failure: qt just stays null.
bool load(const QString& name)
{
    Chosen& c = chosen();
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(c.prefix + name, c.folder))
        return false;
    std::unique_ptr<QTranslator> qt;
    if (name != c.fallback) {
        // Qt's own buttons and dialogs in the same language, where Debian
        // has them (qt6-translations-l10n); ours carries those it lacks.
        qt = std::make_unique<QTranslator>();
        if (!qt->load(QStringLiteral("qtbase_") + name,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qt.reset();
    }
    // The old translators are taken out of the application before the moves below destroy them.
    uninstall();
    c.name = name;
    c.ours = std::move(ours);
    c.qt = std::move(qt);
    // Numbers the language's way: "1 234 sekunder", "1,234 seconds".
    QLocale::setDefault(QLocale(name));
    // This reinstalls at once when the application exists; otherwise the caller's later install()
    // does it.
    install();
    return true;
}

} // namespace

// For wanted "de-Latn-DE", the parts are de, Latn and DE, so language is de and region is DE. With
// offered {"de", "pt_BR"}, "de_DE" is missing and "de" is returned. For wanted "pt", the loop
// below finds "pt_BR".
QString match(const QStringList& wanted, const QStringList& offered)
{
    for (QString want : wanted) {
        want.replace(QLatin1Char('-'), QLatin1Char('_'));
        // "de_Latn_DE": the script says nothing the catalogues tell apart.
        const QStringList parts = want.split(QLatin1Char('_'));
        QString language = parts.value(0);
        const QString region = parts.size() > 1 ? parts.last() : QString();
        if (!region.isEmpty() && offered.contains(language + QLatin1Char('_') + region))
            return language + QLatin1Char('_') + region;
        if (offered.contains(language))
            return language;
        // Only a wanted name without a region takes any catalogue of its language. "pt_PT" moves
        // on to the next wanted name instead.
        if (region.isEmpty()) {
            for (const QString& name : offered) {
                if (languageOf(name) == language)
                    return name;
            }
        }
    }
    return {};
}

QStringList offered(const QString& folder, const QString& prefix)
{
    QStringList names;
    const QStringList files =
        QDir(folder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        names.append(file.mid(prefix.size()).chopped(3));
    return names;
}

QString choose(const QString& folder, const QString& prefix, const QString& fallback)
{
    Chosen& c = chosen();
    if (!c.folder.isEmpty())
        return c.name;
    c.folder = folder;
    c.prefix = prefix;
    c.fallback = fallback;
    const QString wanted = match(QLocale::system().uiLanguages(), offered(folder, prefix));
    if (wanted.isEmpty() || !load(wanted))
        load(fallback);
    return c.name;
}

bool use(const QString& name)
{
    // Before choose() there is no folder, so this returns false and changes nothing.
    return !chosen().folder.isEmpty() && load(name);
}

QString current()
{
    return chosen().name;
}

void install()
{
    Chosen& c = chosen();
    // This is safe to call more than once: after choose() ran without an application, and again
    // once one exists.
    if (c.installed || !QCoreApplication::instance())
        return;
    // The last installed is asked first: ours before Qt's.
    if (c.qt)
        QCoreApplication::installTranslator(c.qt.get());
    if (c.ours)
        QCoreApplication::installTranslator(c.ours.get());
    c.installed = true;
}

QString translate(const char* context, const char* source, const char* disambiguation, int n)
{
    const Chosen& c = chosen();
    // Qt connects to the display while the application object is being
    // made, before anything can be installed into it.
    if (c.installed || !c.ours)
        return QCoreApplication::translate(context, source, disambiguation, n);
    // Until install(), ours is asked directly, and a text it lacks comes back as the source. With
    // n of 1234, %Ln becomes the default locale's "1,234" in English and %n becomes "1234".
    QString text = c.ours ? c.ours->translate(context, source, disambiguation, n) : QString();
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    if (n >= 0) {
        text.replace(QStringLiteral("%Ln"), QLocale().toString(n));
        text.replace(QStringLiteral("%n"), QString::number(n));
    }
    return text;
}

} // namespace tk::language
