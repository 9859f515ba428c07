/*
 * Decodes the first frame of a GIF in memory with giflib. A callback feeds the library from a
 * `string_view` that shrinks as it is consumed. The records before the image are searched for its
 * transparent index, and then its rows are written onto a transparent bitmap of the file's screen
 * size. Failed checks throw through `require`, and `GifFile` closes the file on every way out.
 */
#include "platform/display/codecs/Gif.h"

#include "common/Error.h"

#include <gif_lib.h>

#include <vector>

namespace platform {

namespace {

struct CloseGif {
    void operator()(GifFileType* file) const { DGifCloseFile(file, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, CloseGif>;

void require(bool sound) {
    if (!sound) {
        throw common::Error("the GIF is damaged or cut off");
    }
}

/// Reads the header. The file goes on to consume `rest`.
GifFile open(std::string_view& rest) {
    const auto read = [](GifFileType* file, GifByteType* target, int count) {
        auto& bytes = *static_cast<std::string_view*>(file->UserData);
        // Copies less than `count` at the end of the bytes; the short count tells the library that
        // they have run out.
        const std::size_t copied = bytes.copy(reinterpret_cast<char*>(target), count);
        bytes.remove_prefix(copied);
        return static_cast<int>(copied);
    };
    // The library keeps the address of `rest`, so the caller's view must outlive the returned
    // file.
    GifFile file(DGifOpen(&rest, read, nullptr));
    require(file != nullptr);
    return file;
}

/// Reads up to the pixels of the first frame, and gives its transparent index.
int seekFirstFrame(GifFileType* file) {
    // Stays in force if no control extension comes before the image; no pixel index equals it.
    GraphicsControlBlock control{.TransparentColor = NO_TRANSPARENT_COLOR};
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(file, &record) == GIF_OK && record == EXTENSION_RECORD_TYPE) {
        int code = 0;
        GifByteType* block = nullptr;
        require(DGifGetExtension(file, &code, &block) == GIF_OK);
        if (code == GRAPHICS_EXT_FUNC_CODE && block) {
            // The first byte of a block is its length, and its data follow.
            DGifExtensionToGCB(block[0], block + 1, &control);
        }
        // The remaining blocks must be consumed before the next record can be read; null marks
        // their end.
        while (block) {
            require(DGifGetExtensionNext(file, &block) == GIF_OK);
        }
    }
    // A file that ends or breaks off before its first image fails here.
    require(record == IMAGE_DESC_RECORD_TYPE && DGifGetImageDesc(file) == GIF_OK);
    return control.TransparentColor;
}

/// The frame's rows in the order in which they are stored.
std::vector<int> storedRows(const GifImageDesc& frame) {
    using Passes = std::vector<std::pair<int, int>>;
    std::vector<int> rows;
    // An interlaced frame of 10 rows is stored as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    for (const auto& [first, step] :
         frame.Interlace ? Passes{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : Passes{{0, 1}}) {
        for (int row = first; row < frame.Height; row += step) {
            rows.push_back(row);
        }
    }
    return rows;
}

} // namespace

std::shared_ptr<Bitmap> decodeGif(std::string_view bytes, double density) {
    const GifFile file = open(bytes);
    const int transparent = seekFirstFrame(file.get());
    const GifImageDesc& frame = file->Image;
    const ColorMapObject* palette = frame.ColorMap ? frame.ColorMap : file->SColorMap;
    // The frame must lie within the screen, because its rows are written straight into the
    // bitmap's memory.
    require(palette && frame.Width > 0 && frame.Left + frame.Width <= file->SWidth &&
            frame.Top + frame.Height <= file->SHeight);

    auto bitmap = std::make_shared<Bitmap>(file->SWidth, file->SHeight, Transparency::Transparent, density);
    bitmap->fill(TRANSPARENT);
    std::vector<GifPixelType> line(frame.Width);
    for (const int row : storedRows(frame)) {
        require(DGifGetLine(file.get(), line.data(), frame.Width) == GIF_OK);
        std::uint32_t* pixel = bitmap->row(frame.Top + row) + frame.Left;
        for (const int index : line) {
            // A transparent index, or one past the palette, leaves the pixel transparent.
            if (index != transparent && index < palette->ColorCount) {
                const GifColorType& color = palette->Colors[index];
                *pixel = 0xFF000000U | color.Red << 16 | color.Green << 8 | color.Blue;
            }
            ++pixel;
        }
    }
    return bitmap;
}

long long pixelsOfGif(std::string_view bytes) {
    const GifFile file = open(bytes);
    return static_cast<long long>(file->SWidth) * file->SHeight;
}

} // namespace platform
