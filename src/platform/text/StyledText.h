#pragma once

#include "platform/text/TextFormat.h"

#include <vector>

namespace platform {

/// A valid UTF-8 text in which every character has a format.
class StyledText {
public:
    struct Run {
        std::size_t length = 0;
        TextFormat format;

        bool operator==(const Run&) const = default;
    };

    StyledText() = default;
    /// Line breaks become "\n", and bytes that are no UTF-8 become U+FFFD.
    StyledText(std::string_view text, const TextFormat& format);

    const std::string& text() const { return text_; }
    /// None is empty, and neighbours differ.
    const std::vector<Run>& runs() const { return runs_; }
    /// That of the last character beyond the end, and `fallback` if there is none.
    const TextFormat& formatAt(std::size_t position, const TextFormat& fallback) const;
    /// The nearest position, at or before `position`, that is not inside a character.
    std::size_t boundary(std::size_t position) const;

    StyledText slice(std::size_t begin, std::size_t end = std::string::npos) const;
    void append(const StyledText& other);
    void replace(std::size_t begin, std::size_t end, const StyledText& other);

    bool operator==(const StyledText&) const = default;

private:
    std::string text_;
    std::vector<Run> runs_;
};

} // namespace platform
