/*
 * Moves the map sprite, at once or in a glide, for a MapCameraEvent or a direct call. An event's
 * point becomes a map position in getFinalPosition and goes on to refreshPosition, which does not
 * clamp it: the updateScreen_ callback does that after each step.
 */
#include "ormelin/map/camera/MobileMapCamera.h"

#include "ormelin/gpu/BitmapDataUtil.h"
#include "ormelin/map/camera/MapCameraEvent.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

// The camera aims at the player's picture, which stands left of its level.
constexpr double CENTER_SHIFT = 36;

} // namespace

MobileMapCamera::MobileMapCamera(SpritePtr map, Callback<> updateScreen)
    : map_(std::move(map)),
      updateScreen_(std::move(updateScreen)), center_{toInt(StageUtil::STAGE_WIDTH / 2.0) -
                                                          CENTER_SHIFT * BitmapDataUtil::SCALE,
                                                      static_cast<double>(toInt(StageUtil::STAGE_HEIGHT / 2.0))}
{
    EventBroadcaster::addEventListener(MapCameraEvent::REFRESH_POSITION, {this, &MobileMapCamera::onRefreshPosition});
}

void MobileMapCamera::refreshPosition(Point position, bool tween)
{
    if (tween) {
        Tween::to(this, map_, GLIDE_TIME)
            .position(position)
            .ease(ease::quintInOut)
            .onUpdate(updateScreen_)
            .onComplete(updateScreen_);
    } else {
        // A glide under way would otherwise overwrite the new position on its next step.
        stop();
        map_->setPosition(position);
    }
    updateScreen_();
}

void MobileMapCamera::stop()
{
    // Ends tweens by their target, so one that other code started on the map stops as well.
    Tween::killTweensOf(map_);
}

void MobileMapCamera::onRefreshPosition(const MapCameraEvent& event)
{
    if (event.object) {
        refreshPosition(getFinalPosition(*event.object), event.tween);
    }
}

} // namespace ormelin
