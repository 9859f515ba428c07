#pragma once

#include "packer/install/Workshop.h"

namespace packer {

/// One source that is to become one file. A converter may run on any thread, beside others. It keeps what
/// is slow to make in the cache; an error that names no place is given that of `entry`.
struct Conversion {
    const Workshop& workshop;
    /// The manifest's element, whose attributes are the converter's options.
    const Element& entry;
    /// The source's path in the content folder.
    std::string source;
    /// The extension of the file to make.
    std::string format;
};

/// The bytes of the file.
std::string convert(const Conversion& conversion);

} // namespace packer
