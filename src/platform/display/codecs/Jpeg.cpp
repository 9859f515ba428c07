/*
 * Decodes and encodes JPEG pictures with libjpeg, decoding a band of rows at a time. `Failure`
 * turns the library's errors into a long jump; `readHeader`, `readRows` and `write` each set the
 * target before they call the library, and throw a `common::Error` when it is reached. `JpegBands`
 * has its `Reader` read the header, weighs the declared size against the number of bytes, makes
 * the bitmap and then has the rows filled in on request.
 */
#include "platform/display/codecs/Jpeg.h"

#include "common/Error.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// These need <cstdio> before them, and each other in this order.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace platform {

namespace {

/// Real pictures have about ten. Each costs a pass over all pixels, so thousands would be a hang.
constexpr int MAX_SCANS = 100;
/// The 64 pixels of a block take at least one bit.
constexpr unsigned long long MAX_PIXELS_PER_BYTE = 64 * 8;

/// Turns the library's errors into a long jump. The operations that it may jump out of hold nothing that
/// needs destroying.
struct Failure : jpeg_error_mgr {
    Failure() {
        // Fills in every handler, so the two replacements must follow it.
        jpeg_std_error(this);
        error_exit = leave;
        emit_message = judge;
    }

    static void leave(j_common_ptr session) {
        auto& failure = *static_cast<Failure*>(session->err);
        failure.format_message(session, failure.message.data());
        // The library requires that this handler does not return. The function that set the target
        // must still be running.
        std::longjmp(failure.jump, 1);
    }

    /// The library would fill in grey for what is missing, and only warn.
    static void judge(j_common_ptr session, int) {
        const int code = session->err->msg_code;
        // Other warnings and trace messages are dropped, and decoding goes on.
        if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE) {
            leave(session);
        }
    }

    std::jmp_buf jump;
    std::array<char, JMSG_LENGTH_MAX> message{};
};

} // namespace

class JpegBands::Reader {
public:
    Reader() {
        session_.err = &failure_;
        jpeg_create_decompress(&session_);
        // Must follow the creation, which clears the session except for its error handler and
        // client data.
        session_.progress = &progress_;
    }
    // The session points at members of this object, so a copy would refer to the original's.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { jpeg_destroy_decompress(&session_); }

    void readHeader(std::string_view bytes) {
        // Gives 0 when the target is set, and 1 when `leave` jumps back here.
        if (setjmp(failure_.jump)) {
            fail();
        }
        // The session keeps the pointer without copying, so the bytes must last until the final
        // row is read.
        jpeg_mem_src(&session_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&session_, TRUE);
    }

    JDIMENSION width() const { return session_.image_width; }
    JDIMENSION height() const { return session_.image_height; }
    JDIMENSION rowsRead() const { return session_.output_scanline; }

    /// Reads up to `rows` more rows of `bitmap`, which has the picture's size, and at least one.
    void readRows(Bitmap& bitmap, JDIMENSION rows) {
        if (setjmp(failure_.jump)) {
            fail();
        }
        if (!started_) {
            // Set after the header, whose reading chooses a default. On a little-endian machine
            // these bytes form the bitmap's 0xAARRGGBB pixels, with the alpha filled in as opaque.
            session_.out_color_space = JCS_EXT_BGRA;
            // For a picture of several scans this reads all of them, so the first band costs much
            // more than those after it.
            jpeg_start_decompress(&session_);
            started_ = true;
        }
        // From row 90 of 100, a request for 16 rows ends at 100, and one for 0 rows ends at 91.
        const JDIMENSION end =
            std::min(session_.output_scanline + std::max(rows, 1U), session_.output_height);
        while (session_.output_scanline < end) {
            auto* row = reinterpret_cast<JSAMPROW>(bitmap.row(static_cast<int>(session_.output_scanline)));
            jpeg_read_scanlines(&session_, &row, 1);
        }
        if (session_.output_scanline == session_.output_height) {
            // Reached once, since `JpegBands::read` does nothing when no rows are left.
            jpeg_finish_decompress(&session_);
        }
    }

private:
    [[noreturn]] void fail() const {
        throw common::Error(fmt::format("damaged JPEG picture ({})", failure_.message.data()));
    }

    static void limitScans(j_common_ptr session) {
        // Called by the library as it works. Scan 101 raises an error, which reaches `leave` like
        // the library's own.
        if (reinterpret_cast<j_decompress_ptr>(session)->input_scan_number > MAX_SCANS) {
            ERREXIT(session, JERR_BAD_PROG_SCRIPT);
        }
    }

    Failure failure_;
    jpeg_progress_mgr progress_{.progress_monitor = limitScans};
    jpeg_decompress_struct session_{};
    bool started_ = false;
};

namespace {

// Encodes a bitmap into a buffer that the library allocates. The object owns the buffer, so it is
// freed after a failure as well as after a success.
class JpegWriter {
public:
    JpegWriter() {
        session_.err = &failure_;
        jpeg_create_compress(&session_);
    }
    JpegWriter(const JpegWriter&) = delete;
    JpegWriter& operator=(const JpegWriter&) = delete;
    ~JpegWriter() {
        jpeg_destroy_compress(&session_);
        std::free(bytes_);
    }

    std::string write(const Bitmap& bitmap, int quality) {
        if (setjmp(failure_.jump)) {
            throw common::Error(
                fmt::format("A picture cannot be written as a JPEG ({})", failure_.message.data()));
        }
        // The library stores the buffer's address and size through these pointers. As members they
        // keep their values across a long jump, which changed locals need not.
        jpeg_mem_dest(&session_, &bytes_, &size_);
        session_.image_width = static_cast<JDIMENSION>(bitmap.pixelWidth());
        session_.image_height = static_cast<JDIMENSION>(bitmap.pixelHeight());
        session_.input_components = 4;
        // The fourth byte is ignored, so alpha has no effect on the colours written.
        session_.in_color_space = JCS_EXT_BGRX;
        // The defaults depend on the input colour space, so they come after it and before the
        // quality, which they would overwrite.
        jpeg_set_defaults(&session_);
        jpeg_set_quality(&session_, quality, TRUE);
        // Computes Huffman tables for this picture, which makes a smaller file for an extra pass.
        session_.optimize_coding = TRUE;
        jpeg_start_compress(&session_, TRUE);
        for (int y = 0; y < bitmap.pixelHeight(); ++y) {
            // The library's row type is not const, but compression only reads the rows.
            auto* row = reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(bitmap.row(y)));
            jpeg_write_scanlines(&session_, &row, 1);
        }
        jpeg_finish_compress(&session_);
        return {reinterpret_cast<const char*>(bytes_), size_};
    }

private:
    Failure failure_;
    jpeg_compress_struct session_{};
    unsigned char* bytes_ = nullptr;
    unsigned long size_ = 0;
};

} // namespace

JpegBands::JpegBands(std::string_view bytes, double density) : reader_(std::make_unique<Reader>()) {
    reader_->readHeader(bytes);
    // Checked before the bitmap is allocated. 1000 bytes allow 512,000 pixels, so 800 by 600
    // passes and 800 by 800 is refused.
    if (1ULL * reader_->width() * reader_->height() > bytes.size() * MAX_PIXELS_PER_BYTE) {
        throw common::Error(
            fmt::format("too short for its {} by {} pixels", reader_->width(), reader_->height()));
    }
    bitmap_ = std::make_shared<Bitmap>(reader_->width(), reader_->height(), Transparency::Opaque, density);
}

JpegBands::~JpegBands() = default;

int JpegBands::rowsRead() const {
    return static_cast<int>(reader_->rowsRead());
}

void JpegBands::read(int rows) {
    if (rowsLeft() > 0) {
        // Raised to 1 before the cast, which would turn a negative count into a huge one.
        reader_->readRows(*bitmap_, static_cast<JDIMENSION>(std::max(rows, 1)));
    }
}

std::shared_ptr<Bitmap> decodeJpeg(std::string_view bytes, double density) {
    JpegBands bands(bytes, density);
    // Asks for all rows at once, so `bitmap` gives the finished picture and not null.
    bands.read(bands.rowsLeft());
    return bands.bitmap();
}

long long pixelsOfJpeg(std::string_view bytes) {
    JpegBands::Reader reader;
    reader.readHeader(bytes);
    return 1LL * reader.width() * reader.height();
}

std::string encodeJpeg(const Bitmap& bitmap, int quality) {
    return JpegWriter().write(bitmap, quality);
}

} // namespace platform
