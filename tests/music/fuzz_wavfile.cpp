// libFuzzer entry for the WAV reader: every input must be either refused
// with a tk::Exception or accepted with its sound inside the input.

#include "toolkit/Exception.h"
#include "toolkit/WavFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const tk::WavFormat f =
            tk::WavFile::parse(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)),
                               QStringLiteral("fuzz.wav"));
        if (f.dataOffset + f.dataSize > qint64(size) || f.frames < 1 || f.channels < 1)
            std::abort();
    } catch (const tk::Exception&) {}
    return 0;
}
