#pragma once

#include "packer/picture/Image.h"
#include "packer/source/Element.h"

struct _RsvgHandle; // NOLINT(bugprone-reserved-identifier): librsvg's own name for it

namespace packer {

class Cache;

/// An SVG document, ready to be rendered.
class Drawing {
public:
    /// `svg` is what `prepareSvg` gave. Patterns marked "baked" are rendered once and kept in `cache`.
    Drawing(Element svg, const Cache& cache);

    double width() const { return width_; }
    double height() const { return height_; }

    /// The whole document at this size in pixels.
    Image render(int width, int height) const;
    /// Only the element with that id, in its place, with the document stretched over `target`.
    void renderPart(const std::string& id, Image& target) const;

private:
    void draw(const char* reference, Image& target) const;

    Location location_;
    double width_ = 0;
    double height_ = 0;
    std::unique_ptr<_RsvgHandle, void (*)(void*)> handle_;
};

} // namespace packer
