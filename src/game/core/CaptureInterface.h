#pragma once

#include <memory>
#include <string>

namespace platform {
class Bitmap;
}

namespace game {

/// An object that gives pictures by name.
class CaptureInterface {
public:
    virtual ~CaptureInterface() = default;

    virtual std::shared_ptr<platform::Bitmap> getBitmapData(const std::string& name) = 0;
};

} // namespace game
