/*
 * Wraps a texture in a new GPU image, after having TextureUtil draw it when the caller brings
 * vector art instead.
 */
#include "ormelin/gpu/ImageUtil.h"

#include "ormelin/gpu/TextureUtil.h"

namespace ormelin {

ImagePtr ImageUtil::getImage(const vec::DisplayObject& display, double scale, Smoothing smoothing)
{
    return getImageWithTexture(TextureUtil::getTextureWithScale(display, scale), smoothing);
}

ImagePtr ImageUtil::getImageAndAplyScaleToDisplay(vec::DisplayObject& display, double scale, Smoothing smoothing)
{
    // The display keeps the new scale afterwards, so a second call with the same one would scale
    // it twice.
    return getImageWithTexture(TextureUtil::getTextureAndApplyScale(display, scale), smoothing);
}

ImagePtr ImageUtil::getImageWithTexture(TexturePtr texture, Smoothing smoothing)
{
    return gpu::Image::create(std::move(texture), smoothing);
}

} // namespace ormelin
