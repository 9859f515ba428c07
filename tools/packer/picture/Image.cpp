/*
 * Keeps a picture in a Cairo surface whose pixels can also be reached directly, and scales, crops,
 * measures and encodes it. Reading and transforming make a new image and paint the old pixels into
 * it, so size limits and allocation failures are handled in one place, the constructor. Rows lie
 * next to each other without padding, as 32-bit pixels need none, and both `row` and the JPEG
 * encoder rely on that.
 */
#include "packer/picture/Image.h"

#include "common/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

// After <cstdio>, whose types it uses without including it.
#include <jpeglib.h>

namespace packer {
namespace {

constexpr int MAX_SIDE = 8192;

} // namespace

// Boxes that do not meet give the one box of zeros rather than a box with negative sides.
Box Box::within(const Box& other) const {
    const Box common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                     std::min(bottom, other.bottom)};
    return common.empty() ? Box{} : common;
}

Image::Image(int width, int height)
    : surface_(nullptr, cairo_surface_destroy), width_(width), height_(height) {
    if (width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE) {
        surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
        // A failed surface has null data, so the check below covers both a refused size and a
        // failed allocation.
        pixels_ = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()));
    }
    if (!pixels_) {
        throw common::Error(fmt::format("cannot make a picture of {} x {} pixels", width, height));
    }
    // Or Cairo would go on taking it for blank after `row` has been written to.
    cairo_surface_mark_dirty(surface());
}

// Painting into a new image turns whatever format the PNG decodes to into premultiplied ARGB.
// Bytes that cannot be decoded give an error surface of size 0, which the constructor refuses.
Image Image::fromPng(const std::string& bytes) {
    // The reader takes its bytes from the front of this view, which shrinks with each call. Asking
    // for more than is left counts as a read error.
    std::string_view rest = bytes;
    const auto read = [](void* source, unsigned char* data, unsigned length) {
        auto& unread = *static_cast<std::string_view*>(source);
        if (unread.size() < length) {
            return CAIRO_STATUS_READ_ERROR;
        }
        std::memcpy(data, unread.data(), length);
        unread.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    const decltype(surface_) decoded(cairo_image_surface_create_from_png_stream(read, &rest),
                                     cairo_surface_destroy);
    Image image(cairo_image_surface_get_width(decoded.get()), cairo_image_surface_get_height(decoded.get()));
    const Pen pen = image.pen();
    cairo_set_source_surface(pen.get(), decoded.get(), 0, 0);
    cairo_paint(pen.get());
    return image;
}

Box Image::inkBox(unsigned threshold) const {
    const auto inked = [threshold](std::uint32_t pixel) { return pixel >> 24 > threshold; };
    // Starts inside out, so that the first inked row sets all the sides. Ink in columns 3 to 6 of
    // rows 2 to 4 gives {3, 2, 7, 5}; without ink the box stays empty.
    Box ink{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* line = row(y);
        const int first = int(std::find_if(line, line + width_, inked) - line);
        if (first == width_) {
            continue;
        }
        int end = width_;
        // Needs no lower bound, since the pixel at `first` is known to be inked.
        while (!inked(line[end - 1])) {
            --end;
        }
        ink = {std::min(ink.left, first), std::min(ink.top, y), std::max(ink.right, end), y + 1};
    }
    return ink.empty() ? Box{} : ink;
}

// Parts of the box outside the picture come out transparent; an empty box makes the constructor
// throw.
Image Image::cropped(const Box& box) const {
    Image part(box.width(), box.height());
    const Pen pen = part.pen();
    cairo_set_source_surface(pen.get(), surface(), -box.left, -box.top);
    cairo_paint(pen.get());
    return part;
}

Image Image::covering(int width, int height) const {
    Image scaled(width, height);
    // The larger ratio covers both sides. For 400 x 200 into 100 x 100 the ratios are .25 and .5;
    // at .5 the picture is 200 x 100 and loses 50 pixels on the left and on the right.
    const double scale = std::max(double(width) / width_, double(height) / height_);
    const Pen pen = scaled.pen();
    cairo_translate(pen.get(), width / 2.0, height / 2.0);
    cairo_scale(pen.get(), scale, scale);
    cairo_set_source_surface(pen.get(), surface(), -width_ / 2.0, -height_ / 2.0);
    // Without this, smoothing would mix the outermost pixels with the transparency around the
    // picture.
    cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
    cairo_paint(pen.get());
    return scaled;
}

std::string Image::png() const {
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface(), append, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw common::Error("cannot encode a picture");
    }
    return bytes;
}

std::string Image::jpeg(int quality) const {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // The library allocates the buffer and sets these two variables for good only when compression
    // finishes, so they are read after that, and the buffer is freed here with `free`.
    jpeg_mem_dest(&encoder, &buffer, &length);
    encoder.image_width = width_;
    encoder.image_height = height_;
    encoder.input_components = 4;
    // On a little-endian machine an ARGB pixel lies in memory as blue, green, red, opacity, and
    // the fourth byte is ignored. The colour space must be set before the defaults, which are
    // derived from it.
    encoder.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    encoder.optimize_coding = TRUE;
    // Colour at full resolution: halved, it bleeds at the hard edges of drawn art.
    encoder.comp_info[0].h_samp_factor = 1;
    encoder.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < height_; ++y) {
        auto* line = reinterpret_cast<JSAMPROW>(pixels_ + std::ptrdiff_t(y) * width_);
        jpeg_write_scanlines(&encoder, &line, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, std::free);
    return {reinterpret_cast<const char*>(buffer), length};
}

} // namespace packer
