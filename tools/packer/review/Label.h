#pragma once

#include <cairo.h>

#include <string>

namespace packer {

/// Writes small white text with a dark edge, which can be read on any picture, from its left end's baseline.
void drawLabel(cairo_t* pen, double x, double y, const std::string& text);

} // namespace packer
