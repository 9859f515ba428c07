#pragma once

#include "platform/display/PictureCodec.h"

namespace platform {

/// Both throw an error that gives only the reason.
std::shared_ptr<Bitmap> decodePng(std::string_view bytes, double density);
long long pixelsOfPng(std::string_view bytes);

/// Reads a PNG a band of rows at a time; an interlaced one comes whole at the first band.
class PngBands : public PictureBands {
public:
    /// Reads the header and makes the bitmap, whose rows are filled as they are read.
    PngBands(std::string_view bytes, double density);
    ~PngBands() override;

    void read(int rows) override;

    /// The library's reading of one file.
    class Reader;

private:
    int rowsRead() const override { return rowsRead_; }

    std::unique_ptr<Reader> reader_;
    int rowsRead_ = 0;
};

} // namespace platform
