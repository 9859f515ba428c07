/*
 * Builds nodes from a manifest by recursive descent, within fixed limits. container() passes each
 * child to node(), which counts it, has create() make its content, places it and adds its drawing
 * cost to that of its parent; create() goes back to container() for nested ones. The node count,
 * the pixel total and the decoded pictures are shared by the whole tree, so one builder serves one
 * build.
 */
#include "platform/modules/DisplayTree.h"

#include "common/Error.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "platform/display/Clip.h"
#include "platform/display/Picture.h"
#include "platform/display/Shape.h"
#include "platform/modules/DrawCost.h"
#include "platform/modules/Module.h"
#include "platform/text/TextField.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

namespace platform {
namespace {

using common::attribute;
using common::attributeIs;
using common::hasAttribute;
using common::XmlElement;

// A module may come from a server, so what it can make us build is bounded.
constexpr int DEEPEST_NESTING = 32;
// Each repeat of a held frame counts as well.
constexpr int MOST_NODES = 10'000;
// Summed over the different assets, however many pictures show each of them.
constexpr double MOST_PIXELS = 64e6;
// In either direction. It also keeps the cast of a frame's hold within the range of int.
constexpr double LARGEST_NUMBER = 100'000;
// By the estimate of `DrawCost`, the shipped splash takes 0.16 ms to draw and the picker 0.76 ms.
constexpr double MOST_DRAWING_TIME = 8;

class TreeBuilder {
public:
    TreeBuilder(const Module& module, const common::XmlDocument& manifest, Fonts& fonts)
        : module_(module), manifest_(manifest), fonts_(fonts) {}

    std::shared_ptr<Clip> build(XmlElement display) {
        DrawCost cost;
        // The root skips node(), so it is not counted, and a name, position or scale on it is not
        // read.
        auto clip = container(display, 0, cost);
        // The cost is known only when the tree stands; until then the limits on nodes and pixels
        // bound the work.
        if (cost.milliseconds() > MOST_DRAWING_TIME) {
            refuse(display,
                   fmt::format("the display tree would take about {:.0f} ms to draw, more than the {:.0f} ms "
                               "that one may take",
                               cost.milliseconds(), MOST_DRAWING_TIME));
        }
        return clip;
    }

private:
    /// Adds what drawing it costs to `cost`: what shows throughout, and the frame that costs the most.
    std::shared_ptr<Clip> container(XmlElement element, int depth, DrawCost& cost) {
        auto clip = std::make_shared<Clip>();
        // One frame shows at a time, so frames count as the costliest of them and not as their
        // sum: 3, 5 and 2 ms add 5 ms.
        DrawCost costliestFrame;
        if (hasAttribute(element, "frameRate")) {
            clip->setFrameRate(number(element, "frameRate"));
        }
        clip->setLooping(!attributeIs(element, "loop", "false"));
        for (const XmlElement child : element.children()) {
            // pugixml also lists comments and text among the children.
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (child.name() == std::string_view("frame")) {
                DrawCost frame;
                addFrames(*clip, child, depth + 1, frame);
                if (frame.milliseconds() > costliestFrame.milliseconds()) {
                    costliestFrame = frame;
                }
            } else {
                clip->addChild(node(child, depth + 1, cost));
            }
        }
        cost.add(costliestFrame);
        return clip;
    }

    // Being noreturn, it can end a branch that has no value to give, as in create().
    [[noreturn]] void refuse(XmlElement element, std::string_view reason) const {
        throw common::Error(fmt::format("{}: {}", manifest_.locate(element), reason));
    }

    double number(XmlElement element, const char* name, double fallback = 0) const {
        const double value = common::numberAttribute(element, name, fallback);
        // Negated so that NaN, for which every such comparison is false, is refused too.
        if (!(std::abs(value) <= LARGEST_NUMBER)) {
            refuse(element, fmt::format("{} is no number, or too large", name));
        }
        return value;
    }

    void count(XmlElement element, int depth) {
        // Children of the root are at depth 1, so the 33rd level is refused, before create() can
        // descend into it.
        if (depth > DEEPEST_NESTING || ++nodes_ > MOST_NODES) {
            refuse(element, "the display tree is too large");
        }
    }

    void addFrames(Clip& clip, XmlElement element, int depth, DrawCost& cost) {
        const auto content = node(element, depth, cost);
        clip.addFrame(content, attribute(element, "label"));
        // A hold of 3 adds the same node three times, labelled the first time only, and its
        // drawing cost once. A hold below 2 gives a single frame.
        const auto hold = static_cast<int>(number(element, "hold", 1));
        for (int frame = 1; frame < hold; ++frame) {
            count(element, depth);
            clip.addFrame(content);
        }
    }

    std::shared_ptr<Node> node(XmlElement element, int depth, DrawCost& cost) {
        count(element, depth);
        // Kept apart from `cost`, so that this node's matrix and opacity apply to its own subtree
        // and not to the siblings already added there.
        DrawCost own;
        auto made = create(element, depth, own);
        made->setName(attribute(element, "name"));
        made->setPosition(number(element, "x"), number(element, "y"));
        // Multiplies the scale that create() may have left on the node: 0.5 there and a scaleX of
        // 2 give 1.
        made->setScale(made->scaleX() * number(element, "scaleX", 1),
                       made->scaleY() * number(element, "scaleY", 1));
        made->setRotation(number(element, "rotation"));
        made->setAlpha(number(element, "alpha", 1));
        made->setVisible(!attributeIs(element, "visible", "false"));
        // What is hidden now may be shown by name later.
        own.placeUnder(made->matrix(), made->alpha());
        cost.add(own);
        return made;
    }

    std::shared_ptr<Node> create(XmlElement element, int depth, DrawCost& cost) {
        const std::string_view kind = element.name();
        if (kind == "container" || kind == "frame") {
            // Returns early because its cost has been gathered from the children, and the
            // assignment below would overwrite it.
            return container(element, depth, cost);
        }
        std::shared_ptr<Node> made;
        if (kind == "picture") {
            made = picture(element);
        } else if (kind == "shape") {
            made = shape(element);
        } else if (kind == "text") {
            made = text(element);
        } else {
            refuse(element, "expected <container>, <frame>, <picture>, <shape> or <text>");
        }
        // The area is taken before scaling; node() applies the matrix afterwards. A shape of 100
        // by 50 counts 5,000 units here, and 20,000 once scaled by 2 both ways.
        cost = DrawCost::of(contentOf(*made), made->localBounds().width * made->localBounds().height);
        return made;
    }

    static DrawCost::Content contentOf(const Node& made) {
        if (const auto* picture = dynamic_cast<const Picture*>(&made)) {
            return picture->bitmap()->opaque() ? DrawCost::Content::OpaquePicture
                                               : DrawCost::Content::Picture;
        }
        // Text is what remains, which holds because create() asks only about pictures, shapes and
        // text fields.
        return dynamic_cast<const Shape*>(&made) ? DrawCost::Content::Shape : DrawCost::Content::Text;
    }

    std::shared_ptr<Bitmap> bitmap(XmlElement element) {
        const std::string key = attribute(element, "asset");
        // A new key gets a null entry, which means not decoded yet. Later pictures of the same
        // asset share the bitmap and add no pixels.
        auto& decoded = bitmaps_[key];
        if (!decoded) {
            const Asset* asset = module_.findAsset(key);
            if (!asset) {
                refuse(element, fmt::format("the module has no asset \"{}\"", key));
            }
            decoded = asset->createBitmap();
            pixels_ += static_cast<double>(decoded->pixels().size());
            if (pixels_ > MOST_PIXELS) {
                refuse(element, "the display tree's pictures are too large");
            }
        }
        return decoded;
    }

    std::shared_ptr<Node> picture(XmlElement element) {
        auto made = std::make_shared<Picture>(bitmap(element));
        // Asked first because number() would give 0 for a missing width.
        if (hasAttribute(element, "width")) {
            made->setWidth(number(element, "width"));
        }
        if (hasAttribute(element, "height")) {
            made->setHeight(number(element, "height"));
        }
        return made;
    }

    std::shared_ptr<Node> shape(XmlElement element) const {
        auto made = std::make_shared<Shape>();
        const Rect box{0, 0, number(element, "width"), number(element, "height")};
        const Color color{common::toColor(attribute(element, "color"))};
        made->graphics().fill(Path::roundedRect(box, number(element, "radius")), color);
        return made;
    }

    std::shared_ptr<Node> text(XmlElement element) const {
        TextFormat format;
        format.font = common::findAttribute(element, "font").value_or(format.font);
        format.size = number(element, "size", format.size);
        format.color = common::toColor(attribute(element, "color"));
        format.bold = attributeIs(element, "bold", "true");
        format.align = textAlignNamed(attribute(element, "align"));
        format.leading = number(element, "leading");

        auto field = std::make_shared<TextField>(fonts_, format);
        const bool input = attributeIs(element, "input", "true");
        field->setType(input ? TextFieldType::Input : TextFieldType::Display);
        // An input field is selectable whatever its attribute says, and is not wrapped.
        field->setSelectable(input || attributeIs(element, "selectable", "true"));
        field->setWordWrap(!input);
        field->setSize(number(element, "width", 100), number(element, "height", 100));
        // XML turns a line break inside an attribute into a space, so the manifest writes a
        // backslash and an n instead.
        field->setText(common::replaceAll(attribute(element, "text"), "\\n", "\n"));
        return field;
    }

    const Module& module_;
    const common::XmlDocument& manifest_;
    Fonts& fonts_;
    std::map<std::string, std::shared_ptr<Bitmap>> bitmaps_;
    int nodes_ = 0;
    double pixels_ = 0;
};

} // namespace

// The builder ends with this call, and its picture cache with it; the bitmaps live on in the
// pictures that use them.
std::shared_ptr<Clip> buildDisplayTree(const Module& module, const common::XmlDocument& manifest,
                                       Fonts& fonts) {
    return TreeBuilder(module, manifest, fonts).build(manifest.root().child("display"));
}

} // namespace platform
