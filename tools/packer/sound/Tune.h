#pragma once

#include <string>

namespace packer {

struct Conversion;

/// Plays a tune in ABC notation, and gives it as an MP3 file that is as loud as every other.
std::string renderTune(const Conversion& conversion);

} // namespace packer
