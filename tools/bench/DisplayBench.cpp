// The renderer, on a made-up scene of a background and 35 pictures.

#include "bench/BareCairo.h"
#include "bench/Timing.h"
#include "platform/display/Picture.h"
#include "platform/display/Ripple.h"
#include "platform/display/Shape.h"
#include "platform/loop/Random.h"
#include "platform/window/HeadlessWindowSystem.h"

#include <cmath>

namespace bench {

namespace {

using namespace platform;

constexpr int WIDTH = 600;
constexpr int HEIGHT = 1024;
constexpr int ITEM_COUNT = 35;
// Both the number of iterations in `onEachWindow` and the divisor in `animate`; the two must agree
// for the fraction to end at 1.
constexpr int FRAME_COUNT = 120;

/// The benchmark's first argument is the window's scale, and its second the pictures' density.
struct Scene {
    explicit Scene(const benchmark::State& state) : scale(static_cast<int>(state.range(0))) {
        const auto density = static_cast<double>(state.range(1));
        // The window grows with the scale while the scene keeps its coordinates: scale 2 makes it
        // 1200 by 2048.
        windows.mainWindow().setSize({1.0 * WIDTH * scale, 1.0 * HEIGHT * scale});
        pictures.push_back(layer->add<Picture>(Bitmap::create(WIDTH, HEIGHT, Color{0x35506B}, density)));
        // A fixed seed gives every run the same discs in the same places, so that timings can be
        // compared.
        Random random(1);
        for (int item = 0; item < ITEM_COUNT; ++item) {
            const double side = std::round(random.between(50, 130));
            Shape disc;
            disc.graphics().fill(Path::ellipse({0, 0, side, side}), Color{0xE0A040});
            const auto bitmap = Bitmap::create(side, side, TRANSPARENT, density);
            bitmap->draw(disc);
            pictures.push_back(layer->add<Picture>(bitmap));
            // Subtracting the side keeps each disc wholly inside the scene.
            pictures.back()->setPosition(std::round(random.between(0, WIDTH - side)),
                                         std::round(random.between(0, HEIGHT - side)));
        }
        // Draws the scene once, so that this first full drawing is not part of what is timed.
        windows.present();
    }

    /// Times frames in which `change` is given a fraction that runs from 0 to 1.
    void animate(benchmark::State& state, const std::function<void(double)>& change) {
        int frame = 0;
        timeFrames(state, [&] {
            // The count goes up first, so the fraction runs from 1/120 on the first frame to 1 on
            // the 120th.
            change(static_cast<double>(++frame) / FRAME_COUNT);
            windows.advanceFrame(frame);
            windows.present();
        });
    }

    int scale;
    HeadlessWindowSystem windows{{.width = WIDTH, .height = HEIGHT}};
    // Made from the window's stage, so it must stay declared after `windows`.
    std::shared_ptr<Container> layer = windows.stage().add<Container>();
    std::vector<std::shared_ptr<Picture>> pictures;
};

void fullRedraw(benchmark::State& state) {
    Scene scene(state);
    BareCairo bare(WIDTH * scene.scale, HEIGHT * scene.scale);
    for (const auto& picture : scene.pictures) {
        // The view matrix turns stage coordinates into the target's pixels, so both sides of the
        // comparison draw the pictures at the same places and sizes.
        bare.add(picture->bitmap(), scene.windows.stage().viewMatrix().mapBounds(picture->bounds()));
    }
    const auto redraw = [&] {
        // Nothing changes between frames, so everything has to be marked as changed to force a
        // full drawing.
        scene.windows.stage().invalidateAll();
        scene.windows.present();
    };
    compare(
        state, redraw, [&] { bare.draw(); }, 2);
}

void unchangedFrame(benchmark::State& state) {
    Scene scene(state);
    // A copy taken after the scene's first drawing, so the differences below cover the loop alone.
    const RenderCounters before = scene.windows.stage().counters();
    const long long presentsBefore = scene.windows.mainWindow().presentCount();
    for ([[maybe_unused]] auto iteration : state) {
        scene.windows.advanceFrame(0);
        scene.windows.present();
    }
    const RenderCounters& after = scene.windows.stage().counters();
    // These are totals over all iterations, not values per frame.
    state.counters["pixels"] = static_cast<double>(after.pixelsRedrawn - before.pixelsRedrawn);
    state.counters["nodes"] = static_cast<double>(after.nodesVisited - before.nodesVisited);
    state.counters["presents"] =
        static_cast<double>(scene.windows.mainWindow().presentCount() - presentsBefore);
}

// Changes the tint of one disc on every frame and sets an equal glow again, so a single small
// picture needs new effects.
void glowingItem(benchmark::State& state) {
    Scene scene(state);
    scene.animate(state, [&](double fraction) {
        scene.pictures.back()->setColorTransform(ColorTransform::tint(0xFFFFFF, fraction));
        scene.pictures.back()->setFilters({GlowFilter{.color = 0xFFFFFF, .blurX = 5, .blurY = 5}});
    });
}

void zoom(benchmark::State& state) {
    Scene scene(state);
    // Scales the layer and so all its pictures, the background included, up to twice their size.
    scene.animate(state, [&](double fraction) { scene.layer->setScale(1 + fraction); });
}

void recoloringEveryPicture(benchmark::State& state) {
    Scene scene(state);
    scene.animate(state, [&](double fraction) {
        // Covers all 36 pictures, the background among them, and gives each a new filter on every
        // frame.
        for (const auto& picture : scene.pictures) {
            picture->setFilters({ColorMatrixFilter::saturation(fraction)});
        }
    });
}

void turningInDepth(benchmark::State& state) {
    Scene scene(state);
    // The front of the list is the background, the largest picture. It turns in steps of 0.75
    // degrees up to 90.
    scene.animate(state, [&](double fraction) { scene.pictures.front()->setRotationX(90 * fraction); });
}

void rippling(benchmark::State& state) {
    Scene scene(state);
    Ripple ripple(scene.pictures.front(), 50, 16);
    scene.animate(state, [&](double fraction) {
        // Starts a ripple on every frame, at a point that moves down the diagonal from about (5,
        // 8.5) to (600, 1024).
        ripple.start({WIDTH * fraction, HEIGHT * fraction}, 50, 1);
    });
}

void onEachWindow(benchmark::internal::Benchmark* benchmark) {
    // Makes four runs, one for each pairing of scale 1 or 2 with density 1 or 2.
    benchmark->ArgNames({"scale", "density"})->ArgsProduct({{1, 2}, {1, 2}});
    benchmark->Iterations(FRAME_COUNT)->Unit(benchmark::kMillisecond);
}

BENCHMARK(fullRedraw)->Apply(onEachWindow);
// Has no fixed iteration count, so the library chooses one and the reported totals depend on it.
BENCHMARK(unchangedFrame)->Args({1, 1});
BENCHMARK(glowingItem)->Apply(onEachWindow);
BENCHMARK(zoom)->Apply(onEachWindow);
BENCHMARK(recoloringEveryPicture)->Apply(onEachWindow);
BENCHMARK(turningInDepth)->Apply(onEachWindow);
BENCHMARK(rippling)->Apply(onEachWindow);

} // namespace

} // namespace bench
