/*
 * Decodes PNG bytes into premultiplied bitmaps through libpng, and writes bitmaps back as PNG.
 * `Reader` owns libpng's structures and turns its jumps into exceptions; `PngBands` sizes the
 * bitmap from the header, has rows read straight into it and premultiplies them. `readHeader` must
 * run first, since size, alpha and interlacing come from it. The bytes are only viewed, so they
 * must outlive the reader.
 */
#include "platform/display/codecs/Png.h"

#include "common/Error.h"
#include "platform/display/render/Pixels.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

namespace platform {

namespace {

// A pixel such as 0xFF112233 then lies in memory as 33 22 11 FF, the order that libpng is asked
// for and that `encodePng` copies out.
static_assert(std::endian::native == std::endian::little, "Pixels are read and written as B, G, R, A");

} // namespace

/// One reading of a file. The library reports errors by a long jump, so the operations that it may jump out
/// of hold nothing that needs destroying.
class PngBands::Reader {
public:
    explicit Reader(std::string_view bytes)
        : rest_(bytes),
          png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, this, fail, ignore)),
          info_(png_create_info_struct(png_)) {
        png_set_read_fn(png_, this, supply);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    void readHeader() {
        // A jump may only land in a function that is still running, so each method that lets
        // libpng read sets its own target first.
        if (setjmp(png_jmpbuf(png_))) {
            throw common::Error(failure_);
        }
        // Texts and colour profiles are of no use here, and could unpack to any size.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(png_, info_);
    }

    png_uint_32 width() const { return png_get_image_width(png_, info_); }
    png_uint_32 height() const { return png_get_image_height(png_, info_); }
    bool hasAlpha() const {
        // Transparency may also come from a tRNS chunk, which `png_set_expand` later turns into a
        // channel.
        return (png_get_color_type(png_, info_) & PNG_COLOR_MASK_ALPHA) ||
               png_get_valid(png_, info_, PNG_INFO_tRNS);
    }

    /// Reads rows `first` to `end` of `bitmap`, which has the picture's size; an interlaced picture's rows
    /// come only all at once.
    void readRows(Bitmap& bitmap, int first, int end) {
        if (setjmp(png_jmpbuf(png_))) {
            throw common::Error(failure_);
        }
        // The conversions to four 8-bit channels are set once, before the first row, because
        // `png_read_update_info` fixes the row layout. Pictures without alpha get 0xFF as their
        // fourth byte.
        if (passes_ == 0) {
            png_set_expand(png_);
            png_set_scale_16(png_);
            png_set_gray_to_rgb(png_);
            png_set_bgr(png_);
            png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
            passes_ = png_set_interlace_handling(png_);
            png_read_update_info(png_, info_);
        }
        for (int pass = 0; pass < passes_; ++pass) {
            // Each interlace pass has to go over all the rows, adding to the pixels that earlier
            // passes left in the bitmap.
            for (int y = passes_ > 1 ? 0 : first; y < (passes_ > 1 ? bitmap.pixelHeight() : end); ++y) {
                png_read_row(png_, reinterpret_cast<png_bytep>(bitmap.row(y)), nullptr);
            }
        }
        if (passes_ > 1 || end == bitmap.pixelHeight()) {
            png_read_end(png_, nullptr);
        }
    }

    bool interlaced() const { return png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE; }

private:
    static void fail(png_structp png, png_const_charp message) {
        // The temporary string is gone before the jump, which would skip its destructor.
        static_cast<Reader*>(png_get_error_ptr(png))->failure_ =
            fmt::format("damaged PNG picture ({})", message);
        png_longjmp(png, 1);
    }

    static void ignore(png_structp, png_const_charp) {}

    static void supply(png_structp png, png_bytep out, std::size_t count) {
        std::string_view& rest = static_cast<Reader*>(png_get_io_ptr(png))->rest_;
        // `png_error` does not return, so the copy below never runs past the end.
        if (count > rest.size()) {
            png_error(png, "it is cut off");
        }
        std::memcpy(out, rest.data(), count);
        rest.remove_prefix(count);
    }

    std::string_view rest_;
    std::string failure_;
    png_structp png_;
    png_infop info_;
    int passes_ = 0;
};

PngBands::PngBands(std::string_view bytes, double density) : reader_(std::make_unique<Reader>(bytes)) {
    Reader& reader = *reader_;
    reader.readHeader();
    bitmap_ = std::make_shared<Bitmap>(reader.width(), reader.height(),
                                       reader.hasAlpha() ? Transparency::Transparent : Transparency::Opaque,
                                       density);
}

PngBands::~PngBands() = default;

void PngBands::read(int rows) {
    const int first = rowsRead_;
    // With 10 rows, a `rows` of 4 gives the bands 0 to 4, 4 to 8 and 8 to 10, and a further call
    // finds nothing left. A `rows` of 0 still reads one row, so a caller's loop moves on.
    const int end = reader_->interlaced() ? bitmap_->pixelHeight()
                                          : std::min(first + std::max(rows, 1), bitmap_->pixelHeight());
    if (first == end) {
        return;
    }
    reader_->readRows(*bitmap_, first, end);
    rowsRead_ = end;
    if (!bitmap_->opaque()) {
        // Only the new rows are converted, as premultiplying a row twice would darken it.
        for (int y = first; y < end; ++y) {
            for (std::uint32_t& pixel : std::span(bitmap_->row(y), bitmap_->pixelWidth())) {
                pixel = premultiplied(pixel, alphaOf(pixel));
            }
        }
    }
}

std::shared_ptr<Bitmap> decodePng(std::string_view bytes, double density) {
    PngBands bands(bytes, density);
    bands.read(bands.rowsLeft());
    return bands.bitmap();
}

long long pixelsOfPng(std::string_view bytes) {
    PngBands::Reader reader(bytes);
    reader.readHeader();
    return 1LL * reader.width() * reader.height();
}

std::string encodePng(const Bitmap& bitmap) {
    const std::size_t channels = bitmap.opaque() ? 3 : 4;
    std::vector<unsigned char> straight(bitmap.pixels().size() * 4);
    unsigned char* out = straight.data();
    for (const std::uint32_t pixel : bitmap.pixels()) {
        const std::uint32_t full = unpremultiplied(pixel);
        // Four bytes are written even for an opaque picture, but `out` moves on by three, so the
        // next pixel overwrites the alpha byte. The last one fits because the buffer has four
        // bytes for each pixel.
        std::memcpy(out, &full, sizeof full);
        out += channels;
    }

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.pixelWidth()),
                    .height = static_cast<png_uint_32>(bitmap.pixelHeight()),
                    .format = static_cast<png_uint_32>(bitmap.opaque() ? PNG_FORMAT_BGR : PNG_FORMAT_BGRA)};
    // This is an upper bound; the writer puts the true length into `size`.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (straight.empty() ||
        !png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.data(), 0, nullptr)) {
        throw common::Error(fmt::format("A picture of {} by {} pixels cannot be written as a PNG",
                                        image.width, image.height));
    }
    bytes.resize(size);
    return bytes;
}

} // namespace platform
