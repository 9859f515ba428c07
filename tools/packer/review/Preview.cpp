/*
 * Paints one scene and returns it twice, plain and marked, together with a text report on how its
 * props were cast. The plan, the catalogue and the script lead to a painting, whose figures supply
 * both the marks and the report. The other scenes of the plan are packed as well, but only to find
 * pictures that they share with this one. Broken rules end up in the report instead of stopping
 * the preview, whereas a scene name that the plan lacks throws.
 */
#include "packer/review/Preview.h"

#include "packer/install/Jobs.h"
#include "packer/review/Label.h"
#include "packer/review/Usage.h"
#include "packer/scene/Catalogue.h"
#include "packer/scene/Painter.h"
#include "packer/scene/Prop.h"
#include "packer/source/Sources.h"

#include <fmt/format.h>

namespace packer {
namespace {

constexpr double ZOOM = 1.5;
constexpr int GRID_STEP = 50;

void drawGrid(cairo_t* pen) {
    for (int place = GRID_STEP; place < SCENE_HEIGHT; place += GRID_STEP) {
        // Lines at 100, 200 and so on are stronger than those at 50 and 150. The colour is set
        // again for each step because drawLabel leaves the pen on opaque white.
        cairo_set_source_rgba(pen, 1, 1, 1, place % (2 * GRID_STEP) == 0 ? 0.6 : 0.25);
        cairo_rectangle(pen, place, 0, 0.7, SCENE_HEIGHT);
        cairo_rectangle(pen, 0, place, SCENE_WIDTH, 0.7);
        cairo_fill(pen);
        drawLabel(pen, place - 8, 10, std::to_string(place));
        drawLabel(pen, 2, place + 4, std::to_string(place));
    }
}

void markFindable(cairo_t* pen, const Figure& figure, double density) {
    // The bounds are in canvas pixels and the pen works in scene units, hence the division. At a
    // density of 2, a left edge at 300 is 150 units, which the zoom puts at pixel 225 of the
    // preview.
    const Box& box = figure.bounds;
    cairo_set_source_rgb(pen, 0.2, 1, 0.4);
    cairo_set_line_width(pen, 1);
    cairo_rectangle(pen, box.left / density, box.top / density, box.width() / density,
                    box.height() / density);
    cairo_stroke(pen);
    drawLabel(pen, box.left / density, box.top / density - 2, figure.name);
}

/// One line with what the rules measured of it.
std::string describeHiding(const Figure& figure) {
    const Concealment& hidden = figure.concealment;
    return fmt::format(
        "  {:<22} line {:<4} {:>3.0f} % seen, edge {:>3.0f} %, {} tips, luminance {:.2f}, contrast "
        "{:.2f}: {}{}\n",
        figure.name, figure.location.line, hidden.visible * 100, hidden.edgeShown * 100, hidden.tipsShown,
        figure.luminance, figure.contrast, hidden.means.text(),
        figure.placement->means.empty() ? "" : fmt::format(" (asked: {})", figure.placement->means.text()));
}

/// Its findables that other scenes hold with the same picture, with those scenes. Scenes that cannot be
/// packed are left out, since the preview is for mending them.
std::string sharedWithOthers(const Plan& plan, const ScenePlan& scene, const Painting& painting,
                             const Sources& sources, const Catalogue& catalogue, const Cache& cache,
                             unsigned threads) {
    // There is one slot for each scene from the start, so the jobs write to separate elements and
    // the vector does not move under them. Slots of scenes that are skipped or fail stay empty and
    // add nothing to the comparison.
    std::vector<PackedScene> scenes(plan.scenes.size());
    std::vector<std::function<void()>> jobs;
    for (std::size_t index = 0; index < plan.scenes.size(); ++index) {
        const ScenePlan& other = plan.scenes[index];
        if (other.name != scene.name && sources.has(other.file())) {
            // The index is captured by value because the loop goes on changing it before the job
            // runs.
            jobs.emplace_back([&, index] {
                try {
                    scenes[index] = packScene(other, sources, catalogue, cache);
                } catch (const std::exception&) {
                    scenes[index] = {};
                }
            });
        }
    }
    runJobs(jobs, threads);
    // The scene's own entry is built from the painting at hand, so it takes part even if it breaks
    // the rules. It is appended only after the jobs, as growing the vector may move the slots they
    // write to.
    PackedScene& own = scenes.emplace_back(PackedScene{.name = scene.name});
    for (const Figure& figure : painting.canvas.figures()) {
        if (figure.role == Figure::Role::Findable) {
            own.hiding.push_back({.name = figure.name,
                                  .look = figure.placement->prop->look,
                                  .hue = figure.placement->hue,
                                  .colour = figure.placement->colour});
        }
    }
    std::vector<std::string> shared;
    for (SharedPicture& picture : sharedPictures(scenes)) {
        // Erasing the scene's own name does two things: the count tells whether it belongs to this
        // group, and what remains is the list of the others.
        if (std::erase(picture.scenes, scene.name) > 0) {
            shared.push_back(fmt::format("{} ({})", picture.name, fmt::join(picture.scenes, " ")));
        }
    }
    return fmt::format("{}", fmt::join(shared, ", "));
}

} // namespace

Preview previewScene(const std::string& name, const Sources& sources, const Cache& cache, unsigned threads) {
    const Plan plan = Plan::read(sources);
    const auto scene = std::ranges::find(plan.scenes, name, &ScenePlan::name);
    if (scene == plan.scenes.end()) {
        throw SourceError(plan.location, fmt::format("there is no scene \"{}\"", name));
    }
    const Catalogue catalogue(sources);
    const Script script = Script::read(scene->file(), sources, catalogue);
    const Painting painting = Painter::paint(script, *scene, cache);
    const Casting& casting = painting.casting;

    Image picture = painting.canvas.flattened().covering(int(SCENE_WIDTH * ZOOM), int(SCENE_HEIGHT * ZOOM));
    // Cropping to the whole box gives a second image to draw on, so that the grid and frames stay
    // out of the plain picture.
    Image marked = picture.cropped(picture.box());
    const Pen pen = marked.pen();
    // From here on the marks are given in scene units: a place of 100 falls on pixel 150.
    cairo_scale(pen.get(), ZOOM, ZOOM);
    drawGrid(pen.get());
    std::vector<std::string> findables;
    std::string hiding;
    for (const Figure& figure : painting.canvas.figures()) {
        if (figure.role == Figure::Role::Findable) {
            markFindable(pen.get(), figure, scene->density);
            findables.push_back(figure.name);
            hiding += describeHiding(figure);
        }
    }

    std::string report = fmt::format(
        "To find ({}): {}\nSpare ({}): {}\nOther props: {}\nPassed over: {}\nHow each hides:\n{}",
        findables.size(), fmt::join(findables, ", "), casting.spare.size(), fmt::join(casting.spare, ", "),
        casting.otherProps, fmt::join(casting.passedOver, "; "), hiding);
    report += fmt::format("Search: {}\nThe same picture in other scenes: {}\n", casting.search.text(),
                          sharedWithOthers(plan, *scene, painting, sources, catalogue, cache, threads));
    // Faults make the preview unfair but are still returned with the pictures, so that the artist
    // can see what to mend.
    for (const std::string& fault : casting.faults) {
        report += fault + "\n";
    }
    return {std::move(picture), std::move(marked), std::move(report), casting.faults.empty()};
}

} // namespace packer
