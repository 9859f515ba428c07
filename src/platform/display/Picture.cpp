/*
 * Keeps a connection to the shown bitmap's change signal, so that a swap of bitmaps and a change
 * within one both invalidate the node's content.
 */
#include "platform/display/Picture.h"

#include "platform/display/render/Canvas.h"

namespace platform {

Picture::Picture(std::shared_ptr<Bitmap> bitmap) {
    setBitmap(std::move(bitmap));
}

void Picture::setBitmap(std::shared_ptr<Bitmap> bitmap) {
    if (bitmap_ == bitmap) {
        return;
    }
    // Must come before the move below, which leaves `bitmap` empty.
    bitmapChanged_ = bitmap ? bitmap->changed.connect([this] { invalidateContent(); }) : Connection();
    bitmap_ = std::move(bitmap);
    invalidateContent();
}

Rect Picture::contentBounds() const {
    return bitmap_ ? bitmap_->rect() : Rect{};
}

void Picture::paintContent(Canvas& canvas) const {
    if (bitmap_) {
        canvas.drawBitmap(*bitmap_);
    }
}

std::optional<double> Picture::contentDensity() const {
    return bitmap_ ? bitmap_->density() : 1;
}

} // namespace platform
