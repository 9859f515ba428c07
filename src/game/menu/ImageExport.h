#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Bitmap;
}

namespace game {

/// One picture of a menu item, exported for an authoring tool.
struct ImageExport {
    std::string imagePath = "test.png";
    std::shared_ptr<platform::Bitmap> imageData;
};

using ImageExports = std::vector<ImageExport>;

} // namespace game
