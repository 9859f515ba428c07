#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Node.h"

namespace platform {

/// A node that shows a bitmap, always smoothed, and follows its changes. Its whole box takes the pointer.
class Picture : public Node {
public:
    /// Without a bitmap it shows nothing and has no size.
    explicit Picture(std::shared_ptr<Bitmap> bitmap = nullptr);

    NodeKind kind() const override { return NodeKind::Picture; }

    const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }
    void setBitmap(std::shared_ptr<Bitmap> bitmap);

protected:
    Rect contentBounds() const override;
    void paintContent(Canvas& canvas) const override;
    std::optional<double> contentDensity() const override;

private:
    std::shared_ptr<Bitmap> bitmap_;
    Connection bitmapChanged_;
};

} // namespace platform
