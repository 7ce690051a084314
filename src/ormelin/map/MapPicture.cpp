/*
 * Shows a picture as a column of images, one for each row that paint_ returns, inside the rows_
 * sprite. drawTextures adds the images and releaseTextures takes them off again, while child 0,
 * the room, stays throughout and holds the size of the area.
 */
#include "ormelin/map/MapPicture.h"

#include "ormelin/util/StageUtil.h"
#include "platform/core/Bitmap.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

#include <numeric>

namespace ormelin {

MapPicture::MapPicture(gpu::Sprite& parent, const Rect& area, Painter paint, std::function<void()> onRelease,
                       std::function<bool()> isReady)
    : area_(area), paint_(std::move(paint)), onRelease_(std::move(onRelease)), isReady_(std::move(isReady)),
      rows_(gpu::Sprite::create())
{
    // The map's edges follow what it holds, drawn or not.
    const auto room = gpu::Image::create(gpu::Texture::fromBitmap(std::make_shared<Bitmap>(1, 1)));
    room->texture()->dispose();
    room->setSize(area.width, area.height);
    rows_->addChild(room);
    rows_->setPosition(area.x, area.y);
    parent.addChild(rows_);
}

MapPicture::~MapPicture()
{
    rows_->dispose();
}

Rect MapPicture::stageBounds() const
{
    // rows_ already stands at the area's x and y, so the rectangle starts at 0, 0.
    return rows_->globalMatrix().apply(Rect{0, 0, area_.width, area_.height});
}

void MapPicture::drawTextures(bool /*isInView*/)
{
    const auto rows = paint_();
    const double height = std::accumulate(rows.begin(), rows.end(), 0.0,
                                          [](double sum, const Row& row) { return sum + row.pixels->height(); });
    const Matrix toStage = rows_->globalMatrix();
    const Rect screen{0, 0, double(StageUtil::STAGE_WIDTH), double(StageUtil::STAGE_HEIGHT)};
    double top = 0;
    for (const Row& row : rows) {
        // Each row takes its share of the height: rows of 100 and 300 pixels in an area 200 high
        // get tops of 0 and 50 and heights of 50 and 150.
        const Rect area{0, area_.height * top / height, area_.width, area_.height * row.pixels->height() / height};
        const bool shows = !toStage.apply(area).intersected(screen).isEmpty();
        // Rows that touch the screen are made from their pixels, the others from the packed
        // texture where there is one.
        const auto image = gpu::Image::create(shows || !row.packed ? gpu::Texture::fromBitmap(row.pixels) : row.packed);
        image->setPosition(area.x, area.y);
        image->setSize(area.width, area.height);
        rows_->addChild(image);
        top += row.pixels->height();
    }
}

void MapPicture::releaseTextures()
{
    while (rows_->numChildren() > 1) {
        // The later children move down, so index 1 is the next image each time.
        rows_->removeChild(rows_->getChildAt(1));
    }
    if (onRelease_) {
        onRelease_();
    }
}

} // namespace ormelin
