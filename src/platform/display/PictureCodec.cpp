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
};

constexpr Codec CODECS[] = {
    {"\x89PNG\r\n\x1A\n", decodePng, pixelsOfPng, readInBands<PngBands>},
    {"\xFF\xD8\xFF", decodeJpeg, pixelsOfJpeg, readInBands<JpegBands>},
    {"GIF8", decodeGif, pixelsOfGif, nullptr},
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
    return naming(name, [&] { return codecOf(bytes).decode(bytes, density); });
}

long long declaredPixels(std::string_view bytes) {
    return codecOf(bytes).pixels(bytes);
}

PictureReader::PictureReader(std::string_view bytes, std::string name, double density)
    : bytes_(bytes), name_(std::move(name)), density_(density) {
    naming(name_, [&] {
        if (const Codec& codec = codecOf(bytes); codec.bands) {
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
