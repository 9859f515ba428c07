#pragma once

#include "platform/display/Stage.h"

#include <memory>
#include <string>

namespace platform {

enum class WindowType { Main, Utility };

struct WindowOptions {
    std::string title;
    int width = 600; ///< Also the authored size of the window's stage.
    int height = 1024;
    bool resizable = true;
};

/// A window and its stage. The stage stays usable after the window has closed.
class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    Stage& stage() const { return *stage_; }
    const std::string& title() const { return title_; }

    /// The size of its inside, in points.
    virtual Size size() const = 0;
    /// A size beyond the screen's is reduced, keeping its proportions.
    virtual void setSize(Size size) = 0;
    /// Brings the window to the front.
    virtual void activate() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    /// Renders the stage and shows what changed, if anything did.
    void present();
    long long presentCount() const { return presentCount_; }

protected:
    explicit Window(const WindowOptions& options);

    /// `wanted`, or the largest size of its proportions that fits into `room`.
    static Size fitted(Size wanted, Size room);

    /// Called before each render. False while nothing of the window can be seen.
    virtual bool prepare() = 0;
    virtual void show(const std::vector<PixelRect>& areas) = 0;

private:
    std::shared_ptr<Stage> stage_;
    std::string title_;
    long long presentCount_ = 0;
};

} // namespace platform
