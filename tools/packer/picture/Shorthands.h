#pragma once

#include "packer/source/Element.h"

namespace packer {

/// Rewrites our additions to SVG as plain SVG: the attributes "finish" and "blur", and gradients written
/// in place. docs/content.md describes them.
void expandShorthands(Element& svg);

bool isShape(const Element& element);

} // namespace packer
