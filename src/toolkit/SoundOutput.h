#pragma once

#include <QStringList>
#include <QtPlugin>

#include <memory>

class QIODevice;

namespace tk {

// How the samples handed to a sound output are laid out: interleaved
// frames, each sample in the machine's byte order, 8-bit unsigned or 16- or
// 32-bit signed.
struct SampleLayout {
    int sampleRate = 0; // frames per second
    int channels = 0;
    int bits = 0; // 8, 16 or 32
};

// A place the sound goes: the system's sound device or server.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts pulling samples from `samples`, an open device, and playing
    // them; whatever was still playing is dropped first. Once the device
    // is at its end and what was taken from it has
    // been heard, the output lets go of the device by itself.
    virtual void start(QIODevice* samples) = 0;
    // Stops at once; what has not been heard yet is dropped.
    virtual void stop() = 0;
    // Whether the output has failed (refused the samples, or its device
    // went away) and plays nothing any more.
    virtual bool hasFailed() const = 0;
};

// What the sound plugin gives: outputs on the system's default device.
class SoundOutputPlugin {
public:
    virtual ~SoundOutputPlugin() = default;
    // An output for samples of `layout`, or null when the system has no
    // sound device that takes them.
    virtual std::unique_ptr<SoundOutput> createDefaultOutput(const SampleLayout& layout) = 0;
};

// An output on the system's default device, or null when there is none.
//
// Sound output needs Qt Multimedia and the libraries it brings, whose
// loading would add a large share to the program's start-up. So it lives
// in a plugin, mnemora-sound, loaded the first time an output is asked for:
// from the program's own folder, or from lib/mnemora beside the folder of
// an installed program. Without the plugin every output is null and the
// music plays silently; this is reported once as a warning.
std::unique_ptr<SoundOutput> createDefaultSoundOutput(const SampleLayout& layout);

// The folders the plugin is looked for in, first match wins; for tests and
// benchmarks, which do not run from the program's folder. An empty list
// restores the default.
void setSoundPluginDirectories(const QStringList& directories);

} // namespace tk

#define MNEMORA_SOUND_OUTPUT_PLUGIN_IID "org.example.Mnemora.SoundOutputPlugin/1"
Q_DECLARE_INTERFACE(tk::SoundOutputPlugin, MNEMORA_SOUND_OUTPUT_PLUGIN_IID)
