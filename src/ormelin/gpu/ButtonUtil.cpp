/*
 * Draws a clip into the textures of a GPU button. The public methods share makeButton() and differ
 * in where a texture comes from: drawn anew each time, or taken from TextureData, which gets the
 * drawing function for when it needs it.
 */
#include "ormelin/gpu/ButtonUtil.h"

#include "ormelin/gpu/TextureData.h"
#include "ormelin/gpu/TextureUtil.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

using Draw = std::function<TexturePtr()>;

std::shared_ptr<gpu::Button> makeButton(vec::Clip& clip, double scale, std::string_view buttonName, Callback<> onTap,
                                        const std::function<TexturePtr(std::string_view look, const Draw&)>& texture)
{
    // The scale is set, not multiplied, so using the same clip again does not make it grow.
    clip.setScale(scale);
    TexturePtr down;
    // A clip without this layer gives a button with no texture for the pressed state.
    if (const auto layer = clip.findChild("$down")) {
        down = texture("down", [&] {
            layer->setVisible(true);
            return TextureUtil::getTextureWithScale(clip, scale);
        });
        // Must come before the other look is drawn, or the pressed layer would show in it too. It
        // stands outside the drawing function because a kept texture may make that function
        // unnecessary.
        layer->setVisible(false);
    }
    const TexturePtr up = texture("up", [&] { return TextureUtil::getTextureWithScale(clip, scale); });
    auto button = gpu::Button::create(up, down);
    button->setButtonName(buttonName);
    if (onTap) {
        button->triggered.add(std::move(onTap));
    }
    return button;
}

} // namespace

std::shared_ptr<gpu::Button> ButtonUtil::getButton(vec::Clip& clip, double scale, std::string_view buttonName,
                                                   Callback<> onTap)
{
    return makeButton(clip, scale, buttonName, std::move(onTap),
                      [](std::string_view, const Draw& draw) { return draw(); });
}

std::shared_ptr<gpu::Button> ButtonUtil::getKeptButton(vec::Clip& clip, double scale, std::string_view keptAs,
                                                       std::string_view look, std::string_view buttonName,
                                                       Callback<> onTap)
{
    return makeButton(clip, scale, buttonName, std::move(onTap), [&](std::string_view state, const Draw& draw) {
        // Each state is kept under its own name: "play" gives "play_down" and "play_up". Both
        // share the look, so a change of it renews both.
        return TextureData::latest(fmt::format("{}_{}", keptAs, state), look, draw);
    });
}

std::shared_ptr<gpu::Button> ButtonUtil::getButton(std::string_view clipName, int frame, double scale,
                                                   std::string_view buttonName, Callback<> onTap)
{
    const auto clip = vec::Clip::create(clipName);
    // The frame has to be chosen before the clip is drawn.
    clip->gotoAndStop(frame);
    return getButton(*clip, scale, buttonName, std::move(onTap));
}

} // namespace ormelin
