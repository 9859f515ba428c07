#include "platform/particles/Initializers.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/loop/Random.h"

namespace platform {

namespace initializer {

ParticleInitializer position(Zone zone) {
    return [zone = std::move(zone)](Particle& particle, Random& random) {
        const Point offset = zone(random);
        particle.position.x += offset.x;
        particle.position.y += offset.y;
    };
}

ParticleInitializer velocity(Zone zone) {
    return [zone = std::move(zone)](Particle& particle, Random& random) { particle.velocity = zone(random); };
}

ParticleInitializer scale(double least, double most) {
    return [=](Particle& particle, Random& random) { particle.scale = random.between(least, most); };
}

ParticleInitializer lifetime(double least, double most) {
    return [=](Particle& particle, Random& random) { particle.lifetime = random.between(least, most); };
}

ParticleInitializer picture(std::shared_ptr<Bitmap> picture) {
    return [picture = std::move(picture)](Particle& particle, Random&) { particle.picture = picture; };
}

} // namespace initializer

std::shared_ptr<Bitmap> softDot(double radius, std::uint32_t rgb) {
    // Dots are small and are mostly shown enlarged.
    constexpr double DENSITY = 2;

    const Point center{radius, radius};
    const auto shape = std::make_shared<Shape>();
    shape->graphics().fill(Path::circle(center, radius),
                           RadialGradient{center, radius, {{0, Color{rgb}}, {1, Color{rgb, 0}}}});
    auto dot = Bitmap::create(2 * radius, 2 * radius, TRANSPARENT, DENSITY);
    dot->draw(*shape);
    return dot;
}

} // namespace platform
