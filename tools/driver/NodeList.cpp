/*
 * Flattens the tree below a node into a list of maps, parents before their children. Each level of
 * the recursion hands its combined alpha down to the next.
 */
#include "driver/NodeList.h"

#include "platform/text/TextField.h"

#include <algorithm>
#include <array>

namespace driver {
namespace {

using platform::Value;

// In the order of NodeKind.
constexpr std::array KIND_NAMES = {"container", "picture", "shape", "text", "web"};

// A hidden node is left out with all that is below it, but one with alpha 0 is still listed, so
// callers must check alpha themselves.
void appendChildren(const platform::Node& parent, double parentAlpha, Value::List& list) {
    for (const auto& node : parent.children()) {
        if (!node->visible()) {
            continue;
        }
        const platform::Rect bounds = node->globalBounds();
        // A node at 0.5 within a parent at 0.5 is listed with 0.25.
        const double alpha = parentAlpha * std::clamp(node->alpha(), 0.0, 1.0);
        Value::Map entry{{"kind", KIND_NAMES.at(static_cast<std::size_t>(node->kind()))},
                         {"name", node->name()},
                         {"x", bounds.x},
                         {"y", bounds.y},
                         {"width", bounds.width},
                         {"height", bounds.height},
                         {"alpha", alpha}};
        if (const auto* field = dynamic_cast<const platform::TextField*>(node.get())) {
            entry["text"] = field->text();
        }
        list.emplace_back(std::move(entry));
        appendChildren(*node, alpha, list);
    }
}

} // namespace

Value::List listVisibleNodes(const platform::Node& root) {
    Value::List list;
    // The root is not listed, and its own alpha and visibility are not taken into account.
    appendChildren(root, 1, list);
    return list;
}

} // namespace driver
