#include "platform/particles/NodeRenderer.h"

#include "platform/display/Picture.h"

namespace platform {

void NodeRenderer::show(const std::vector<const Particle*>& particles) {
    while (numChildren() > particles.size()) {
        removeChild(*children().back());
    }
    while (numChildren() < particles.size()) {
        add<Picture>();
    }
    for (std::size_t index = 0; index < particles.size(); ++index) {
        const Particle& particle = *particles[index];
        auto& node = static_cast<Picture&>(*childAt(index));
        const Point corner = placementOf(particle).map({});
        node.setBitmap(particle.picture);
        node.setPosition(corner.x, corner.y);
        node.setScale(particle.scale);
        node.setRotation(particle.rotation);
        node.setAlpha(particle.color.alpha);
        node.setColorTransform(
            {particle.color.red() / 255.0, particle.color.green() / 255.0, particle.color.blue() / 255.0});
    }
}

} // namespace platform
