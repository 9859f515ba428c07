#pragma once

#include "packer/sound/Recording.h"

#include <string>

namespace packer {

/// A MIDI file, played.
struct Performance {
    /// Goes on until the last note has died away.
    Recording recording;
    /// The frames up to the last whole beat, for a piece that keeps one tempo.
    std::size_t writtenLength = 0;
};

/// Plays `midi` on the installed General MIDI sound bank. Each voice must choose its program.
Performance perform(const std::string& midi);

} // namespace packer
