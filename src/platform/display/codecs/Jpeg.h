#pragma once

#include "platform/display/PictureCodec.h"

#include <memory>

namespace platform {

/// These throw an error that gives only the reason.
std::shared_ptr<Bitmap> decodeJpeg(std::string_view bytes, double density);
long long pixelsOfJpeg(std::string_view bytes);

/// Reads a JPEG a band of scanlines at a time.
class JpegBands : public PictureBands {
public:
    /// Reads the header and makes the bitmap, whose rows are filled as they are read.
    JpegBands(std::string_view bytes, double density);
    ~JpegBands() override;

    void read(int rows) override;

    /// The library's reading of one file.
    class Reader;

private:
    int rowsRead() const override;

    std::unique_ptr<Reader> reader_;
};

} // namespace platform
