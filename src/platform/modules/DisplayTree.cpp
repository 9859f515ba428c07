#include "platform/modules/DisplayTree.h"

#include "common/Error.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "platform/display/Clip.h"
#include "platform/display/Picture.h"
#include "platform/display/Shape.h"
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
constexpr int MOST_NODES = 10'000;
constexpr double MOST_PIXELS = 64e6;
constexpr double LARGEST_NUMBER = 100'000;

class TreeBuilder {
public:
    TreeBuilder(const Module& module, const common::XmlDocument& manifest, Fonts& fonts)
        : module_(module), manifest_(manifest), fonts_(fonts) {}

    std::shared_ptr<Clip> container(XmlElement element, int depth) {
        auto clip = std::make_shared<Clip>();
        if (hasAttribute(element, "frameRate")) {
            clip->setFrameRate(number(element, "frameRate"));
        }
        clip->setLooping(!attributeIs(element, "loop", "false"));
        for (const XmlElement child : element.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (child.name() == std::string_view("frame")) {
                addFrames(*clip, child, depth + 1);
            } else {
                clip->addChild(node(child, depth + 1));
            }
        }
        return clip;
    }

private:
    [[noreturn]] void refuse(XmlElement element, std::string_view reason) const {
        throw common::Error(fmt::format("{}: {}", manifest_.locate(element), reason));
    }

    double number(XmlElement element, const char* name, double fallback = 0) const {
        const double value = common::numberAttribute(element, name, fallback);
        if (!(std::abs(value) <= LARGEST_NUMBER)) {
            refuse(element, fmt::format("{} is no number, or too large", name));
        }
        return value;
    }

    void count(XmlElement element, int depth) {
        if (depth > DEEPEST_NESTING || ++nodes_ > MOST_NODES) {
            refuse(element, "the display tree is too large");
        }
    }

    void addFrames(Clip& clip, XmlElement element, int depth) {
        const auto content = node(element, depth);
        clip.addFrame(content, attribute(element, "label"));
        const auto hold = static_cast<int>(number(element, "hold", 1));
        for (int frame = 1; frame < hold; ++frame) {
            count(element, depth);
            clip.addFrame(content);
        }
    }

    std::shared_ptr<Node> node(XmlElement element, int depth) {
        count(element, depth);
        auto made = create(element, depth);
        made->setName(attribute(element, "name"));
        made->setPosition(number(element, "x"), number(element, "y"));
        made->setScale(made->scaleX() * number(element, "scaleX", 1),
                       made->scaleY() * number(element, "scaleY", 1));
        made->setRotation(number(element, "rotation"));
        made->setAlpha(number(element, "alpha", 1));
        made->setVisible(!attributeIs(element, "visible", "false"));
        return made;
    }

    std::shared_ptr<Node> create(XmlElement element, int depth) {
        const std::string_view kind = element.name();
        if (kind == "container" || kind == "frame") {
            return container(element, depth);
        }
        if (kind == "picture") {
            return picture(element);
        }
        if (kind == "shape") {
            return shape(element);
        }
        if (kind == "text") {
            return text(element);
        }
        refuse(element, "expected <container>, <frame>, <picture>, <shape> or <text>");
    }

    std::shared_ptr<Bitmap> bitmap(XmlElement element) {
        const std::string key = attribute(element, "asset");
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
        field->setSelectable(input || attributeIs(element, "selectable", "true"));
        field->setWordWrap(!input);
        field->setSize(number(element, "width", 100), number(element, "height", 100));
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

std::shared_ptr<Clip> buildDisplayTree(const Module& module, const common::XmlDocument& manifest,
                                       Fonts& fonts) {
    return TreeBuilder(module, manifest, fonts).container(manifest.root().child("display"), 0);
}

} // namespace platform
