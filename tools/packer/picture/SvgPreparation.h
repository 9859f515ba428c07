#pragma once

#include "packer/source/Element.h"

namespace packer {

/// Makes an assembled SVG source fit for rendering and for hashing:
/// - our shorthands become plain SVG;
/// - definitions that nothing refers to are dropped, so that a change to them rebuilds nothing;
/// - an element or a reference that the renderer would pass over in silence is an error.
Element prepareSvg(Element svg);

} // namespace packer
