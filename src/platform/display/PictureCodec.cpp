#include "platform/display/PictureCodec.h"

#include "common/Error.h"
#include "platform/display/codecs/Gif.h"
#include "platform/display/codecs/Jpeg.h"
#include "platform/display/codecs/Png.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {

namespace {

template <typename Bands>
std::unique_ptr<PictureBands> readInBands(std::string_view bytes, double density) {
    return std::make_unique<Bands>(bytes, density);
}

struct Codec {
    std::string_view signature;
    std::shared_ptr<Bitmap> (*decode)(std::string_view bytes, double density);
    long long (*pixels)(std::string_view bytes);
    /// Null for a picture that is read whole.
    std::unique_ptr<PictureBands> (*bands)(std::string_view bytes, double density);
    /// The most pixels that a file of the kind can pack into a byte, so that a few bytes cannot make us
    /// allocate what they declare. Shipped pictures hold 7 (PNG) and 12 (JPEG).
    long long mostPixelsPerByte;
};

constexpr Codec CODECS[] = {
    // Deflate shrinks at most 1032 to 1, and one byte of a picture worth drawing holds at most one pixel.
    {"\x89PNG\r\n\x1A\n", decodePng, pixelsOfPng, readInBands<PngBands>, 1032},
    // The 64 pixels of a block take at least one bit.
    {"\xFF\xD8\xFF", decodeJpeg, pixelsOfJpeg, readInBands<JpegBands>, 64 * 8},
    // A code of 12 bits stands for at most 4096 pixels.
    {"GIF8", decodeGif, pixelsOfGif, nullptr, 4096 * 8 / 12},
};

const Codec* findCodec(std::string_view bytes) {
    for (const Codec& codec : CODECS) {
        if (bytes.starts_with(codec.signature)) {
            return &codec;
        }
    }
    return nullptr;
}

const Codec& codecOf(std::string_view bytes) {
    const Codec* codec = findCodec(bytes);
    if (!codec) {
        throw common::Error("not a PNG, JPEG or GIF picture");
    }
    return *codec;
}

/// The codec of `bytes`, once it is sure that they are enough for the pixels they declare.
const Codec& checkedCodecOf(std::string_view bytes) {
    const Codec& codec = codecOf(bytes);
    if (const long long pixels = codec.pixels(bytes); pixels > std::ssize(bytes) * codec.mostPixelsPerByte) {
        throw common::Error(
            fmt::format("{} bytes are too few for the {} pixels that it declares", bytes.size(), pixels));
    }
    return codec;
}

/// What `work` gives, or its error with `name` before it.
template <typename Work>
auto naming(const std::string& name, Work work) {
    try {
        return work();
    } catch (const common::Error& error) {
        throw common::Error(fmt::format("{}: {}", name, error.what()));
    }
}

} // namespace

bool looksLikePicture(std::string_view bytes) {
    return findCodec(bytes) != nullptr;
}

std::shared_ptr<Bitmap> decodePicture(std::string_view bytes, const std::string& name, double density) {
    return naming(name, [&] { return checkedCodecOf(bytes).decode(bytes, density); });
}

long long declaredPixels(std::string_view bytes) {
    return codecOf(bytes).pixels(bytes);
}

PictureReader::PictureReader(std::string_view bytes, std::string name, double density)
    : bytes_(bytes), name_(std::move(name)), density_(density) {
    naming(name_, [&] {
        if (const Codec& codec = checkedCodecOf(bytes); codec.bands) {
            bands_ = codec.bands(bytes, density);
        } else {
            wholePixels_ = codec.pixels(bytes);
        }
    });
}

PictureReader::~PictureReader() = default;

long long PictureReader::pixelsLeft() const {
    if (bands_) {
        return 1LL * bands_->rowsLeft() * bands_->width();
    }
    return whole_ ? 0 : wholePixels_;
}

long long PictureReader::read(long long pixels) {
    const long long before = pixelsLeft();
    naming(name_, [&] {
        if (bands_) {
            const long long width = std::max(bands_->width(), 1);
            bands_->read(static_cast<int>(std::min<long long>(pixels / width, bands_->rowsLeft())));
        } else if (!whole_) {
            whole_ = codecOf(bytes_).decode(bytes_, density_);
        }
    });
    return before - pixelsLeft();
}

std::shared_ptr<Bitmap> PictureReader::bitmap() const {
    return bands_ ? bands_->bitmap() : whole_;
}

} // namespace platform
