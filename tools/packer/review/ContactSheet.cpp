/*
 * Draws the props of the chosen themes into a grid of square cells, in the order of the catalogue.
 * Each picture is scaled to the same longest side and stands on a common line in its row, with its
 * label beneath it. A choice of themes that matches no prop is an error, so the sheet has at least
 * one cell.
 */
#include "packer/review/ContactSheet.h"

#include "packer/review/Label.h"
#include "packer/scene/Catalogue.h"

#include <algorithm>

namespace packer {
namespace {

constexpr int COLUMNS = 16;
constexpr int CELL = 90;
constexpr double PICTURE = 68;

} // namespace

Image contactSheet(const Catalogue& catalogue, const std::vector<std::string>& themes, const Cache& cache) {
    std::vector<const Prop*> props;
    for (const Prop& prop : catalogue.props()) {
        if (std::ranges::count(themes, prop.theme) > 0) {
            props.push_back(&prop);
        }
    }
    if (props.empty()) {
        throw common::Error("the catalogue has no such theme");
    }
    const int count = int(props.size());
    // The row count is rounded up: 20 props give 16 columns and (20 + 15) / 16 = 2 rows, a sheet
    // of 1440 by 180.
    Image sheet(std::min(count, COLUMNS) * CELL, (count + COLUMNS - 1) / COLUMNS * CELL);
    const Pen pen = sheet.pen();
    cairo_set_source_rgb(pen.get(), 0.45, 0.47, 0.5);
    cairo_paint(pen.get());
    for (int index = 0; index < count; ++index) {
        const Image picture = props[index]->render("", cache);
        const double scale = PICTURE / std::max(picture.width(), picture.height());
        const int left = index % COLUMNS * CELL;
        const int top = index / COLUMNS * CELL;
        cairo_save(pen.get());
        // The origin moves to the middle of the picture's foot, so the surface is placed half its
        // width to the left and its full height up.
        cairo_translate(pen.get(), left + CELL / 2.0, top + PICTURE + 6);
        cairo_scale(pen.get(), scale, scale);
        cairo_set_source_surface(pen.get(), picture.surface(), -picture.width() / 2.0, -picture.height());
        cairo_paint(pen.get());
        cairo_restore(pen.get());
        drawLabel(pen.get(), left + 4, top + CELL - 4,
                  props[index]->name + (props[index]->look.empty() ? "" : " " + props[index]->look));
    }
    return sheet;
}

} // namespace packer
