#pragma once

#include "platform/vector/DisplayObject.h"

namespace platform::vec {

// Shows a bitmap, smoothed, at one unit a pixel.
class Picture : public DisplayObject {
public:
    static std::shared_ptr<Picture> create(std::shared_ptr<const Bitmap> bitmap = nullptr);

    // May be null.
    const std::shared_ptr<const Bitmap>& bitmap() const { return bitmap_; }
    void setBitmap(std::shared_ptr<const Bitmap> bitmap) { change(bitmap_, std::move(bitmap)); }

    Rect localBounds() const override;
    void collectTexts(const Matrix& matrix, std::vector<DrawnText>& texts) const override;

protected:
    void drawContent(Canvas& canvas) const override;

private:
    std::shared_ptr<const Bitmap> bitmap_;
};

} // namespace platform::vec
