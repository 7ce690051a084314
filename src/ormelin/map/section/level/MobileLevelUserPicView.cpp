/*
 * Puts the player's photo on the map as an image and moves it to a given point. A move asked for
 * during loading is put off, step by step, until the loading screen is gone. Delayed calls are
 * bound to the view, so destroy must drop them before it disposes of the image.
 */
#include "ormelin/map/section/level/MobileLevelUserPicView.h"

#include "ormelin/data/Settings.h"
#include "ormelin/display/loading/GameLoaderView.h"
#include "ormelin/map/camera/MobileMapCamera.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

constexpr double RAISE_AGAIN_DELAY = 1;
// A tenth of a second longer than the glide, so that the picture has come to rest when its arrival
// is told.
constexpr double ARRIVAL_DELAY = MobileMapCamera::GLIDE_TIME + 0.1;

} // namespace

std::shared_ptr<MobileLevelUserPicView> MobileLevelUserPicView::create(const SpritePtr& map,
                                                                       const std::string& photoUrl)
{
    auto view = std::make_shared<MobileLevelUserPicView>();
    map->addChild(view->image);
    view->loadPhoto(photoUrl);
    return view;
}

MobileLevelUserPicView::MobileLevelUserPicView()
    : BasicLevelPic("mcRankingItemPic"), image(gpu::Image::create(drawArt()))
{
}

void MobileLevelUserPicView::refreshPosition(Point point, const Callback<>& onArrival)
{
    if (GameLoaderView::isOn) {
        // The same point and callback are handed on at each retry, so nothing of the request is
        // lost.
        delayedCall(Settings::TIME_STEP, {this, [=, this] { refreshPosition(point, onArrival); }});
        return;
    }
    refreshUserIndex();
    // Raised a second time, since whatever joins the map in the next second could cover it.
    delayedCall(RAISE_AGAIN_DELAY, {this, &MobileLevelUserPicView::refreshUserIndex});

    if (onArrival) {
        Tween::to(this, image, MobileMapCamera::GLIDE_TIME).position(point).ease(ease::quintInOut);
        delayedCall(ARRIVAL_DELAY, {this, [onArrival] { onArrival(); }});
    } else {
        // A glide would go on to where its level lay before the sections were stacked anew.
        Tween::killTweensOf(image);
        image->setPosition(point);
    }
}

void MobileLevelUserPicView::refreshUserIndex()
{
    image->bringToFront();
}

void MobileLevelUserPicView::redraw()
{
    image->setTexture(drawArt());
}

void MobileLevelUserPicView::destroy()
{
    dropCallbacks();
    image->dispose();
}

} // namespace ormelin
