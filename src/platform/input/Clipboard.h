#pragma once

#include <string>

namespace platform {

/// Where copied text goes. This one keeps it in memory; a window system may put the desktop's in its place.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual std::string text() const { return text_; }
    virtual void setText(const std::string& text) { text_ = text; }

private:
    std::string text_;
};

} // namespace platform
