/*
 * Covers a layer with a black sheet the size of the stage and fades that sheet in or out.
 */
#include "ormelin/display/Dimmer.h"

#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

namespace ormelin {

std::shared_ptr<Dimmer> Dimmer::create(const SpritePtr& layer, double darkness)
{
    return std::make_shared<Dimmer>(layer, darkness);
}

Dimmer::Dimmer(const SpritePtr& layer, double darkness) : sheet(gpu::Sprite::create())
{
    const auto black = gpu::Quad::create(StageUtil::STAGE_WIDTH, StageUtil::STAGE_HEIGHT, 0x000000);
    // Darkness sits on the quad and the fades act on the sheet, so a full fade-in ends at the
    // chosen darkness. With 0.6, a sheet at 0.5 shows 0.3.
    black->setAlpha(darkness);
    sheet->addChild(black);
    layer->addChild(sheet);
}

void Dimmer::fadeIn(double seconds, double delay)
{
    sheet->setAlpha(0);
    Tween::to(this, sheet, seconds).alpha(1).delay(delay).ease(ease::quintOut);
}

// Leaves the invisible sheet on its layer; destroy() disposes of it.
void Dimmer::fadeOut(double seconds)
{
    dropCallbacks();
    Tween::to(this, sheet, seconds).alpha(0).ease(ease::quintIn);
}

void Dimmer::destroy()
{
    dropCallbacks();
    sheet->dispose();
}

} // namespace ormelin
