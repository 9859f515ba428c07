#pragma once

#include "platform/display/Bitmap.h"

#include <string>
#include <string_view>

namespace platform {

/// Whether `bytes` begin as a PNG, a JPEG or a GIF does.
bool looksLikePicture(std::string_view bytes);

/// Reads a PNG, a JPEG or a GIF that has `density` pixels to a unit. Throws an error that begins with `name`
/// if it is none of them, is damaged or cut off, or declares a size beyond a bitmap's limits.
std::shared_ptr<Bitmap> decodePicture(std::string_view bytes, const std::string& name, double density = 1);

/// The pixels that a PNG, a JPEG or a GIF says it has, read without decoding them. Throws as `decodePicture`
/// does.
long long declaredPixels(std::string_view bytes);

/// Reads a picture a band of rows at a time. The bytes must outlive it. Each call throws an error that gives
/// only the reason.
class PictureBands {
public:
    PictureBands(const PictureBands&) = delete;
    PictureBands& operator=(const PictureBands&) = delete;
    virtual ~PictureBands() = default;

    int width() const { return bitmap_->pixelWidth(); }
    int rowsLeft() const { return bitmap_->pixelHeight() - rowsRead(); }
    /// Reads up to `rows` more rows, at least one.
    virtual void read(int rows) = 0;
    /// The picture, once no rows are left.
    std::shared_ptr<Bitmap> bitmap() const { return rowsLeft() == 0 ? bitmap_ : nullptr; }

protected:
    PictureBands() = default;
    virtual int rowsRead() const = 0;

    /// Made by the codec's constructor once it has read the header, and filled a band at a time.
    std::shared_ptr<Bitmap> bitmap_;
};

/// Decodes a picture over several steps, so that a large one can be spread over several frames: a JPEG or a
/// PNG a band of rows at a time, a GIF whole in one step. The bytes must outlive it. It throws as
/// `decodePicture` does.
class PictureReader {
public:
    /// Reads the header.
    PictureReader(std::string_view bytes, std::string name, double density = 1);
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;
    ~PictureReader();

    long long pixelsLeft() const;
    /// Whether the next step decodes all that is left, whatever it is given.
    bool comesWhole() const { return !bands_; }
    /// Decodes about `pixels` more, at least one row, and gives how many it has decoded.
    long long read(long long pixels);
    /// The picture, once no pixels are left.
    std::shared_ptr<Bitmap> bitmap() const;

private:
    std::string_view bytes_;
    std::string name_;
    double density_;
    std::unique_ptr<PictureBands> bands_;
    long long wholePixels_ = 0;
    std::shared_ptr<Bitmap> whole_;
};

/// Both throw for a bitmap without pixels.
std::string encodePng(const Bitmap& bitmap);
/// What is transparent comes out black. `quality` runs from 1 to 100.
std::string encodeJpeg(const Bitmap& bitmap, int quality = 90);

} // namespace platform
