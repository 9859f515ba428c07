/*
 * Takes a tune from its ABC source to finished MP3 bytes: notation to MIDI, MIDI to samples, then
 * mastering and encoding. renderTune keeps the result in the workshop's cache, and record does the
 * work in a scratch folder that lives only as long as the call.
 */
#include "packer/sound/Tune.h"

#include "packer/install/Converters.h"
#include "packer/sound/Notation.h"
#include "packer/sound/Synthesizer.h"
#include "packer/source/Files.h"

#include <fmt/format.h>

#include <cstdlib>

namespace packer {
namespace {

/// In decibels of full scale. Several sounds at this level can play at once without clipping.
constexpr double LOUDNESS = -20;
// Held against the peak before levelling, because level would divide by zero on pure silence.
constexpr double SILENCE = 1e-4;

enum class Ending { DieAway, Loop };

/// A temporary folder that goes with this object.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the six X in this very string with the name it chose, so the string
        // must be writable and is kept afterwards.
        std::string name = std::filesystem::temp_directory_path() / "lamplighter-tune-XXXXXX";
        if (!mkdtemp(name.data())) {
            throw common::Error(fmt::format("cannot make the folder {}", name));
        }
        path_ = name;
    }
    // A copy would remove the same folder a second time, perhaps while it is still in use.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // A destructor must not throw, so a folder that cannot be removed is left behind without a
        // word.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string record(const Notation& notation, const std::string& tune, Ending ending) {
    const ScratchFolder scratch;
    auto [recording, writtenLength] = perform(notation.toMidi(tune, scratch.path()));
    if (recording.peak() < SILENCE) {
        throw common::Error(fmt::format("tune {} of {} is silent", tune, notation.fileName));
    }
    if (ending == Ending::Loop) {
        if (writtenLength == 0) {
            throw common::Error("a loop needs at least one beat");
        }
        recording.loop(writtenLength);
    }
    // The order counts. Looping adds the tail onto the start and so changes the loudness, which is
    // why it comes first; trim compares with a fixed threshold, so it must see the final level.
    recording.level(LOUDNESS);
    if (ending == Ending::DieAway) {
        recording.trim();
    }
    recording.writeMp3(scratch.path() / "tune.mp3");
    return readFile(scratch.path() / "tune.mp3").value();
}

} // namespace

std::string renderTune(const Conversion& conversion) {
    const Notation notation{conversion.source, conversion.workshop.sources.read(conversion.source)};
    const std::string tune = fmt::format("{}", conversion.entry.number("tune", 1));
    const std::string loop = conversion.entry.get("loop");
    // Whatever changes the sound has to be part of this key, or an old result would be taken for
    // the new one. Only the exact word "true" makes a loop.
    return conversion.workshop.cache.get({SOUND_CODE, notation.text, tune, loop}, [&] {
        return record(notation, tune, loop == "true" ? Ending::Loop : Ending::DieAway);
    });
}

} // namespace packer
