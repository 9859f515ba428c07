#pragma once

// The three things that an installation takes from the scenes. An entry with "only" takes just the scenes
// that it lists.

#include "packer/install/Archive.h"
#include "packer/source/Element.h"

namespace packer {

class ModuleWriter;
class Workshop;

/// One module for each scene. The scene's name replaces the "*" in the entry's "file" and "main".
std::vector<NamedBytes> scenePacks(const Element& entry, const Workshop& workshop);

/// One small picture for each scene, of the entry's "width" and "height", under its "key".
void addThumbnails(const Element& entry, const Workshop& workshop, ModuleWriter& writer);

/// Puts one `scene` element for each scene in the place of each `sceneItems` child of the document.
void insertSceneItems(Element& document, const Workshop& workshop);

} // namespace packer
