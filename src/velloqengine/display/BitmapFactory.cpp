/*
 * Draws a display object into a new bitmap that is first filled with one colour, and can wrap the
 * result as a picture.
 */
#include "velloqengine/display/BitmapFactory.h"

#include "platform/vector/Picture.h"
#include "platform/vector/Rasterize.h"

namespace velloqengine {

std::shared_ptr<Bitmap> BitmapFactory::getBitmapData(const vec::DisplayObject& display, const DrawingOptions& options,
                                                     std::optional<Rect> size)
{
    constexpr uint32_t opaque = 0xff000000;
    const Rect area = size ? *size : display.bounds();
    // An opaque bitmap gets full alpha whatever the fill says: 0x00336699 becomes 0xff336699, and
    // the default 0 becomes black.
    auto bitmap = std::make_shared<Bitmap>(toInt(area.width), toInt(area.height),
                                           options.transparent ? options.fillColor : options.fillColor | opaque);
    vec::rasterize(display, *bitmap, options.matrix);
    return bitmap;
}

VectorPtr BitmapFactory::getScaledBitmap(const vec::DisplayObject& display, double scale)
{
    return vec::Picture::create(getBitmapData(display, {Matrix::scaling(scale)}));
}

} // namespace velloqengine
