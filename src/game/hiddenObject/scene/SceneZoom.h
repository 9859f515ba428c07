#pragma once

#include "platform/display/Container.h"

namespace game {

/// A window onto the scene that pinches zoom and pans move. The scene always covers the window, and nothing
/// of it shows outside.
class SceneZoom : public platform::Container {
public:
    static constexpr double MIN_ZOOM = 1;
    static constexpr double MAX_ZOOM = 2;

    /// Zooms `itemLayer` about the centre of a scene of that size.
    SceneZoom(std::shared_ptr<platform::Node> itemLayer, platform::Size sceneSize);

    double currentZoom() const { return currentZoom_; }

    /// Takes the area that a new scene fills and the room that it is given. Zoom and pan stay, as far as the
    /// new scene allows.
    void frame(const platform::Rect& scene, const platform::Rect& room);

    void onZoom(const platform::PinchEvent& gesture);
    void onPan(const platform::PanEvent& gesture);

private:
    /// Moves the zoom layer as near to `position` as leaves the view covered.
    void moveTo(platform::Point position);

    platform::Point center_;
    platform::Rect scene_;
    platform::Rect view_;
    double currentZoom_ = 1;
    std::shared_ptr<platform::Container> zoomContainer_;
    platform::Connections gestures_;
};

} // namespace game
