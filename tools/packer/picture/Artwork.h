#pragma once

#include <string>

namespace packer {

class Image;
struct Conversion;
struct Element;

/// Converts an SVG source to a PNG or JPEG file. The entry's "width" and "height" replace the drawing's
/// own (one alone keeps the proportions), and its "density" is the pixels per unit.
std::string renderArtwork(const Conversion& conversion);

/// The picture as a file of that format, a JPEG file at the entry's "quality".
std::string encode(const Image& image, const std::string& format, const Element& entry);

} // namespace packer
