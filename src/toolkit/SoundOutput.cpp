/*
 * Loads the sound plugin only when an output is first asked for, then hands out outputs from it.
 * The search result is cached in this file's globals, including a failed search, so a missing
 * plugin is searched for and reported once rather than on every call. setSoundPluginDirectories
 * clears that cache, so the next request searches again in the new folders.
 */
#include "SoundOutput.h"

#include "ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace tk {

namespace {

const QString kPluginFile = QStringLiteral("mnemora-sound.so");

// Empty means the default folders from programFolders; an empty list passed in therefore restores
// them.
QStringList g_directories;
// Set before loading, so a failed load is not retried and its warning is not repeated.
bool g_tried = false;
SoundOutputPlugin* g_plugin = nullptr;

QStringList pluginDirectories()
{
    if (!g_directories.isEmpty())
        return g_directories;
    return programFolders(QStringLiteral("lib"));
}

SoundOutputPlugin* loadPlugin()
{
    const QStringList directories = pluginDirectories();
    for (const QString& directory : directories) {
        const QString path = QDir(directory).filePath(kPluginFile);
        // Folders without the plugin file are skipped silently; only the end of the search warns
        // about them.
        if (!QFileInfo::exists(path))
            continue;
        QPluginLoader loader(path);
        if (auto* plugin = qobject_cast<SoundOutputPlugin*>(loader.instance()))
            return plugin; // stays loaded for the rest of the run
        qWarning("Mnemora: the sound plugin %s cannot be loaded (%s); the music plays silently.",
                 qPrintable(QDir::toNativeSeparators(path)), qPrintable(loader.errorString()));
        // A plugin file that exists but cannot be loaded ends the search: later folders are not
        // tried, even if they hold a working copy.
        return nullptr;
    }
    qWarning("Mnemora: no sound plugin (%s) in %s; the music plays silently.",
             qPrintable(kPluginFile),
             qPrintable(QDir::toNativeSeparators(directories.join(QStringLiteral(", ")))));
    return nullptr;
}

} // namespace

std::unique_ptr<SoundOutput> createDefaultSoundOutput(const SampleLayout& layout)
{
    if (!g_tried) {
        g_tried = true;
        g_plugin = loadPlugin();
    }
    return g_plugin ? g_plugin->createDefaultOutput(layout) : nullptr;
}

void setSoundPluginDirectories(const QStringList& directories)
{
    g_directories = directories;
    g_tried = false;
    g_plugin = nullptr;
}

} // namespace tk
