/*
 * Loads an SVG document into librsvg and draws it, or one element of it, at any size in pixels.
 * The constructor settles the document's own size, makes it fill whatever viewport it is given,
 * replaces baked patterns by embedded PNG tiles, and only then serialises and parses it. A tile is
 * itself rendered through a temporary drawing, so the constructor can call itself through `bake`.
 * Errors from the library are thrown with the location of the document's root.
 */
#include "packer/picture/Drawing.h"

#include "packer/install/Cache.h"
#include "packer/source/Text.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace packer {
namespace {

// Takes ownership of the error, which is freed as the exception leaves. A null error gives a
// general message.
[[noreturn]] void fail(const Location& location, GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw SourceError(location, error ? error->message : "cannot be drawn");
}

// Mixes the four channels one by one; a share of 0 gives `from` and 1 gives `to`. Since colours
// are premultiplied, opacity can be mixed in the same way.
std::uint32_t blend(std::uint32_t from, std::uint32_t to, double share) {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        result |= std::uint32_t(std::lround(std::lerp((from >> shift) & 0xff, (to >> shift) & 0xff, share)))
                  << shift;
    }
    return result;
}

/// Fades the last `overlap` columns and rows into the first ones and cuts them off, so that the rest tiles.
Image seamless(Image image, int overlap) {
    const int width = image.width() - overlap;
    const int height = image.height() - overlap;
    // Column 0 becomes wholly the column at `width`, the natural neighbour of the last one kept,
    // and the original returns as x grows. The rows to be cut off are faded too, because the
    // second pass reads them.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < overlap; ++x) {
            image.row(y)[x] = blend(image.row(y)[width + x], image.row(y)[x], double(x) / overlap);
        }
    }
    for (int y = 0; y < overlap; ++y) {
        for (int x = 0; x < width; ++x) {
            image.row(y)[x] = blend(image.row(height + y)[x], image.row(y)[x], double(y) / overlap);
        }
    }
    return image.cropped({0, 0, width, height});
}

/// The renderer draws a pattern's tile anew for each shape that it fills, which is slow for noise.
void bake(Element& pattern, const Cache& cache) {
    // A pattern 100 wide with an overlap of 10, baked at 2, is drawn 110 wide in 220 pixels.
    // Fading cuts that to 200, which the image element shows at the pattern's width of 100.
    const Element::Attributes size{{"width", pattern.require("width")},
                                   {"height", pattern.require("height")}};
    const double density = pattern.number("baked");
    const double overlap = std::max(0.0, pattern.number("overlap", 0));
    const std::string png = cache.get({PICTURE_CODE, "tile", pattern.serialise()}, [&] {
        const Drawing tile({.name = "svg",
                            .attributes = {{"width", formatNumber(pattern.number("width") + overlap)},
                                           {"height", formatNumber(pattern.number("height") + overlap)}},
                            .children = pattern.children,
                            .location = pattern.location},
                           cache);
        Image image = tile.render(int(tile.width() * density), int(tile.height() * density));
        return seamless(std::move(image), int(overlap * density)).png();
    });
    const std::unique_ptr<char, decltype(&g_free)> encoded(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    Element image{.name = "image", .attributes = size};
    image.set("href", std::string("data:image/png;base64,") + encoded.get());
    pattern.children = {std::move(image)};
}

void bakePatterns(Element& element, const Cache& cache) {
    if (element.name == "pattern" && element.find("baked")) {
        bake(element, cache);
        // Baking has replaced the children by one image. Baked patterns further inside were dealt
        // with by the tile's own drawing.
        return;
    }
    for (Element& child : element.children) {
        bakePatterns(child, cache);
    }
}

} // namespace

Drawing::Drawing(Element svg, const Cache& cache)
    : location_(svg.location), handle_(nullptr, g_object_unref) {
    const auto view = words(svg.get("viewBox"), " ,");
    // A document with only a viewBox takes its size from it: "0 0 200 100" gives 200 x 100. The
    // reverse case follows below, so that user units always have a size to map to the viewport.
    if (view.size() == 4 && !svg.find("width")) {
        svg.set("width", view[2]);
        svg.set("height", view[3]);
    }
    width_ = svg.number("width");
    height_ = svg.number("height");
    if (view.empty()) {
        svg.set("viewBox", "0 0 " + svg.require("width") + " " + svg.require("height"));
    }
    // The real size has been saved above; relative lengths let the viewport of `draw` decide the
    // size in pixels.
    svg.set("width", "100%");
    svg.set("height", "100%");
    svg.set("xmlns", "http://www.w3.org/2000/svg");
    svg.set("xmlns:xlink", "http://www.w3.org/1999/xlink");
    bakePatterns(svg, cache);

    const std::string text = svg.serialise();
    // The stream reads straight from `text` without a copy, so `text` must outlive it. The flag
    // lifts the XML parser's size limits, which long embedded tiles could exceed.
    const std::unique_ptr<GInputStream, void (*)(void*)> stream(
        g_memory_input_stream_new_from_data(text.data(), gssize(text.size()), nullptr), g_object_unref);
    GError* error = nullptr;
    handle_.reset(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    if (!handle_) {
        fail(location_, error);
    }
}

Image Drawing::render(int width, int height) const {
    Image image(width, height);
    draw(nullptr, image);
    return image;
}

// Draws over what `target` already holds, so several parts can be laid on one another.
void Drawing::renderPart(const std::string& id, Image& target) const {
    draw(("#" + id).c_str(), target);
}

// A null reference means the whole document.
void Drawing::draw(const char* reference, Image& target) const {
    const RsvgRectangle viewport{0, 0, double(target.width()), double(target.height())};
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(handle_.get(), target.pen().get(), reference, &viewport, &error)) {
        fail(location_, error);
    }
}

} // namespace packer
