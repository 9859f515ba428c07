#pragma once

#include "platform/display/Container.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class VariableStore;

/// One choice among several pictures. It is selected while a game variable holds its value, and dimmed
/// otherwise.
class ImageSelectorThumb final : public platform::Container {
public:
    ImageSelectorThumb(VariableStore& variables, std::shared_ptr<platform::Bitmap> picture,
                       std::string varName, std::string value);

    /// Follows the variable.
    void update();
    void selectItem();

    bool selected() const { return selected_; }
    /// What a selection writes to "selectedImageId"; 0 at first.
    void setSceneId(std::int32_t id) { sceneId_ = id; }

private:
    VariableStore& variables_;
    std::string varName_;
    std::string value_;
    std::shared_ptr<platform::Node> cover_;
    bool selected_ = false;
    std::int32_t sceneId_ = 0;
    platform::Connections pointerListeners_;
};

} // namespace game
