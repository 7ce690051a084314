/*
 * Puts the level panel's pictures on the display and supplies its bars and count texts. Both add()
 * overloads end in the one that rasterises a clip. createBar() uses it to lay a picture in a
 * window of zero width, which fillTo() later widens.
 */
#include "ormelin/game/level/data/PanelArt.h"

#include "ormelin/gpu/ImageUtil.h"
#include "platform/gpu/Sprite.h"
#include "platform/vector/Clip.h"
#include "velloqengine/utils/NumberUtil.h"

namespace ormelin {

ImagePtr PanelArt::add(gpu::Sprite& parent, std::string_view clipName, double scale, Point position)
{
    return add(parent, *vec::Clip::create(clipName), scale, position);
}

ImagePtr PanelArt::add(gpu::Sprite& parent, vec::Clip& clip, double scale, Point position)
{
    // The scale goes into the rasterising, so the position is in the parent's own units and is not
    // scaled here.
    auto image = ImageUtil::getImageAndAplyScaleToDisplay(clip, scale);
    image->setPosition(position);
    image->setTouchable(false);
    parent.addChild(image);
    return image;
}

SpritePtr PanelArt::createBar(std::string_view clipName, double scale, Point position)
{
    auto bar = gpu::Sprite::create();
    bar->setPosition(position);
    // The window is as high as the picture, so only its width hides anything.
    bar->setClipRect(Rect{0, 0, 0, add(*bar, clipName, scale)->height()});
    return bar;
}

TweenOf<gpu::Sprite> PanelArt::fillTo(const Owner* owner, const SpritePtr& bar, double width, double seconds)
{
    return Tween::to(owner, bar, seconds).property("fill", &gpu::Sprite::clipWidth, &gpu::Sprite::setClipWidth, width);
}

std::string PanelArt::formatCount(std::string_view value)
{
    const auto parts = text::split(value, "/");
    // Text without exactly one slash, such as "7", is returned as it came.
    return parts.size() == 2 ? NumberUtil::round(parts[0]) + "/" + NumberUtil::round(parts[1]) : std::string(value);
}

} // namespace ormelin
