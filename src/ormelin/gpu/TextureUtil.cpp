/*
 * Draws a display into a bitmap of its shown size and makes a texture of it, one for a display or
 * one for each frame of a clip.
 */
#include "ormelin/gpu/TextureUtil.h"

#include "ormelin/gpu/BitmapDataUtil.h"
#include "platform/gpu/Texture.h"
#include "platform/vector/Clip.h"

namespace ormelin {

TexturePtr TextureUtil::getTextureWithScale(const vec::DisplayObject& display, double scale)
{
    return gpu::Texture::fromBitmap(getBitmapDataWithScale(display, scale));
}

std::shared_ptr<Bitmap> TextureUtil::getBitmapDataWithScale(const vec::DisplayObject& display, double scale, double w,
                                                            double h)
{
    // The fractions change the raster's size and not the drawing scale: a w of 0.5 for a display
    // 200 wide gives 100 pixels.
    return BitmapFactory::getBitmapData(display, BitmapDataUtil::getScaledBitmapObject(scale),
                                        BitmapDataUtil::getRectangle(display, 1, w, h));
}

TexturePtr TextureUtil::getTextureWithScaleAndBitmapData(std::shared_ptr<const Bitmap> bitmap, double scale)
{
    return gpu::Texture::fromBitmap(std::move(bitmap), scale);
}

TexturePtr TextureUtil::getTextureAndApplyScale(vec::DisplayObject& display, double scale)
{
    // Scaling must come first, as the raster is measured from the display: 100 wide at 0.5 becomes
    // 50.
    display.scaleBy(scale);
    return getTextureWithScale(display, scale);
}

std::vector<TexturePtr> TextureUtil::getTexturesFromMC(vec::Clip& clip, double scale)
{
    // Done once before the loop, because scaleBy() multiplies and would shrink or enlarge each
    // further frame again.
    clip.scaleBy(scale);
    std::vector<TexturePtr> textures;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        textures.push_back(getTextureWithScale(clip, scale));
    }
    return textures;
}

} // namespace ormelin
