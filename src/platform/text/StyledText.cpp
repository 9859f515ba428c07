/*
 * Holds UTF-8 text beside a list of runs, each giving a format to the next so many bytes. The run
 * lengths add up to the size of the text; `slice` and `append` keep it so, and `replace` is built
 * from these two. Positions count bytes, and `slice` moves them back to the start of a character,
 * so that none is cut.
 */
#include "platform/text/StyledText.h"

#include "common/Strings.h"
#include "platform/Handle.h"

#include <glib.h>

#include <algorithm>

namespace platform {

StyledText::StyledText(std::string_view text, const TextFormat& format) {
    if (!text.empty()) {
        const Handle<gchar, g_free> valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
        // Pairs go first, or each "\r\n" would become two line breaks. The run is measured only
        // afterwards, as both repairs can change the length.
        text_ = common::replaceAll(valid.get(), "\r\n", "\n");
        std::replace(text_.begin(), text_.end(), '\r', '\n');
        runs_.push_back({text_.size(), format});
    }
}

const TextFormat& StyledText::formatAt(std::size_t position, const TextFormat& fallback) const {
    for (const Run& run : runs_) {
        if (position < run.length) {
            return run.format;
        }
        // With runs of 3 and 5 bytes, position 4 becomes 1 in the second run. Positions past the
        // end get the last format.
        position -= run.length;
    }
    return runs_.empty() ? fallback : runs_.back().format;
}

std::size_t StyledText::boundary(std::size_t position) const {
    position = std::min(position, text_.size());
    // Bytes of the form 10xxxxxx continue a character: in "aé", position 2 goes back to 1. At the
    // end of the text the terminating NUL is read, which stops the loop at once.
    while ((text_[position] & 0xC0) == 0x80) {
        --position;
    }
    return position;
}

StyledText StyledText::slice(std::size_t begin, std::size_t end) const {
    begin = boundary(begin);
    // An end before the beginning gives an empty slice.
    end = std::max(begin, boundary(end));
    StyledText part;
    part.text_ = text_.substr(begin, end - begin);
    std::size_t start = 0;
    for (const Run& run : runs_) {
        const std::size_t from = std::max(start, begin);
        const std::size_t to = std::min(start + run.length, end);
        if (from < to) {
            part.runs_.push_back({to - from, run.format});
        }
        start += run.length;
    }
    return part;
}

void StyledText::append(const StyledText& other) {
    text_ += other.text_;
    for (const Run& run : other.runs_) {
        // Equal neighbours are joined, so that repeated appending does not pile up runs.
        if (!runs_.empty() && runs_.back().format == run.format) {
            runs_.back().length += run.length;
        } else {
            runs_.push_back(run);
        }
    }
}

void StyledText::replace(std::size_t begin, std::size_t end, const StyledText& other) {
    // The result is built apart and moved in last, so `other` may be this very text. An end before
    // `begin` removes nothing and just inserts.
    StyledText result = slice(0, begin);
    result.append(other);
    result.append(slice(std::max(begin, end)));
    *this = std::move(result);
}

} // namespace platform
