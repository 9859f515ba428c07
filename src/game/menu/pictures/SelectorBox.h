#pragma once

#include "common/Xml.h"
#include "platform/display/Geometry.h"

#include <cmath>

namespace game {

/// The box of a selector or a viewer, and how a selector divides it. A count of columns or rows drops its
/// fraction: there is no part of a cell.
struct SelectorBox {
    explicit SelectorBox(common::XmlElement item)
        : width(common::numberAttribute(item, "width", 1000)),
          height(common::numberAttribute(item, "height", 650)),
          hCount(std::floor(common::numberAttribute(item, "hCount", 7))),
          vCount(std::floor(common::numberAttribute(item, "vCount", 4))),
          hMargin(common::numberAttribute(item, "hMargin", 10)),
          vMargin(common::numberAttribute(item, "vMargin", 10)) {}

    /// A cell of a grid whose margins lie between the cells only.
    platform::Size cell() const {
        return {(width - hMargin * (hCount - 1)) / hCount, (height - vMargin * (vCount - 1)) / vCount};
    }
    /// The height of a row that has a margin on either side.
    double rowHeight() const { return (height - vMargin * (vCount + 1)) / vCount; }

    /// Whether a length that was worked out from the markup leaves room for a thumbnail.
    static bool isRoom(double length) { return std::isfinite(length) && length >= 1; }

    double width;
    double height;
    double hCount;
    double vCount;
    double hMargin;
    double vMargin;
};

} // namespace game
