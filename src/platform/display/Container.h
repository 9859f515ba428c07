#pragma once

#include "platform/display/Graphics.h"
#include "platform/display/Node.h"

#include <string_view>
#include <vector>

namespace platform {

/// A node that holds others, above a drawing of its own. It is meant to be derived from, and may be filled in
/// a constructor.
class Container : public Node {
public:
    Container();
    ~Container() override;

    NodeKind kind() const override { return NodeKind::Container; }

    std::span<const std::shared_ptr<Node>> children() const final { return children_; }
    std::size_t numChildren() const { return children_.size(); }
    /// Throws beyond the last child.
    const std::shared_ptr<Node>& childAt(std::size_t index) const;
    /// The lowest direct child of that name, or null.
    std::shared_ptr<Node> childByName(std::string_view name) const;
    std::optional<std::size_t> childIndex(const Node& child) const;
    /// Whether `node` is this container or a descendant.
    bool contains(const Node& node) const;

    /// Puts `child` on top, taking it from where it was. Throws for null and for an ancestor.
    void addChild(std::shared_ptr<Node> child);
    /// An index beyond the last child means the top.
    void addChildAt(std::shared_ptr<Node> child, std::size_t index);
    /// Makes a child and puts it on top: `auto face = add<Picture>(bitmap);`.
    template <typename Kind, typename... Arguments>
    std::shared_ptr<Kind> add(Arguments&&... arguments) {
        auto child = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }
    /// Does nothing for a node that is no child.
    void removeChild(Node& child);
    void removeChildren();

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    /// When off, the container is the target in place of its descendants.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }

    /// For the descendants that are turned in depth. Without one, the eye is before the stage's centre.
    const std::optional<Perspective>& perspective() const { return perspective_; }
    void setPerspective(const std::optional<Perspective>& perspective);

protected:
    Rect contentBounds() const override;
    bool contentCovers(Point local) const override;
    void paintContent(Canvas& canvas) const override;
    void traceContent(Canvas& canvas) const override;

    /// For a stage, which is its own stage and must leave none of its nodes pointing at it.
    void setStageSilently(Stage* stage);

private:
    friend class DamageTracker;

    /// A node that has to be told of a change of stage, with the scope to tell it in.
    struct Notice {
        std::shared_ptr<Node> node;
        std::shared_ptr<Scope> scope;
    };
    using Notices = std::vector<Notice>;

    void unlink(Node& child);
    /// Takes `child` out, and gives those that have left the stage with it.
    Notices detach(const std::shared_ptr<Node>& child);
    static void moveToStage(const std::shared_ptr<Node>& node, Stage* stage, Notices& notices);

    std::vector<std::shared_ptr<Node>> children_;
    Graphics graphics_;
    std::optional<Perspective> perspective_;
    bool mouseChildren_ = true;
    PixelRect vacated_; ///< What the children that have left since the last frame covered.
};

} // namespace platform
