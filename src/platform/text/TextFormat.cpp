/*
 * Maps a name to an alignment by an exact, case-sensitive match.
 */
#include "platform/text/TextFormat.h"

namespace platform {

TextAlign textAlignNamed(std::string_view name) {
    if (name == "center") {
        return TextAlign::Center;
    }
    return name == "right" ? TextAlign::Right : TextAlign::Left;
}

} // namespace platform
