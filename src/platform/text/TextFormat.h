#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class TextAlign { Left, Center, Right };

/// Where the face of a font name comes from.
enum class FontSource {
    Embedded, ///< The faces that the program registers and the names it maps, then the installed ones.
    Device,   ///< The system's own face for the name, as fontconfig resolves it, registrations aside.
};

/// "center" and "right"; any other name is left.
TextAlign textAlignNamed(std::string_view name);

/// How a run of text looks: `TextFormat{.font = "Cooper Black", .size = 16, .color = 0xFFFFFF}`.
struct TextFormat {
    std::string font = "Arial";
    double size = 12; ///< The height of an em, in the field's units.
    std::uint32_t color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::Left; ///< A paragraph takes this and the leading from its first character.
    double leading = 0;                ///< Extra space between lines.
    FontSource source = FontSource::Embedded;

    bool operator==(const TextFormat&) const = default;
};

} // namespace platform
