#include "ormelin/gpu/ButtonUtil.h"

#include "ormelin/gpu/TextureUtil.h"
#include "platform/vector/Clip.h"

namespace ormelin {

std::shared_ptr<gpu::Button> ButtonUtil::getButton(vec::Clip& clip, double scale, std::string_view buttonName,
                                                   Callback<> onTap)
{
    clip.setScale(scale);
    TexturePtr down;
    if (const auto layer = clip.findChild("$down")) {
        layer->setVisible(true);
        down = TextureUtil::getTextureWithScale(clip, scale);
        layer->setVisible(false);
    }
    const auto button = gpu::Button::create(TextureUtil::getTextureWithScale(clip, scale), down);
    button->setButtonName(buttonName);
    if (onTap) {
        button->triggered.add(std::move(onTap));
    }
    return button;
}

std::shared_ptr<gpu::Button> ButtonUtil::getButton(std::string_view clipName, int frame, double scale,
                                                   std::string_view buttonName, Callback<> onTap)
{
    const auto clip = vec::Clip::create(clipName);
    clip->gotoAndStop(frame);
    return getButton(*clip, scale, buttonName, std::move(onTap));
}

} // namespace ormelin
