/*
 * Lays out a centred, wrapped message that ignores the mouse.
 */
#include "host/webviews/StatusText.h"

namespace host {

StatusText::StatusText(platform::Fonts& fonts, const platform::Rect& pageArea)
    : TextField(fonts, {.size = 14, .bold = true, .align = platform::TextAlign::Center}) {
    setSelectable(false);
    setMouseEnabled(false);
    setWordWrap(true);
    // An area at y 0 with height 400 puts the text's top at 200 and makes it 200 tall.
    setPosition(pageArea.x, pageArea.center().y);
    setSize(pageArea.width, pageArea.height / 2);
}

} // namespace host
