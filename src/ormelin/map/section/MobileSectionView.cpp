/*
 * Puts one section on the map as two sprites: a ground at the very bottom for the pictures, and
 * one above it for the buttons. The constructor makes the buttons and the picture and registers
 * them with the streamer, which holds them only weakly, so this view's members keep them alive.
 * Streaming then decides when their textures exist.
 */
#include "ormelin/map/section/MobileSectionView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/display/loading/PreloaderEvent.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelsModel.h"
#include "ormelin/gpu/BitmapDataUtil.h"
#include "ormelin/map/section/MobileSectionComingSoonView.h"
#include "ormelin/map/section/SectionModel.h"
#include "ormelin/map/section/SectionPictures.h"
#include "ormelin/map/section/level/MobileLevelButtonView.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "velloqengine/events/EventBroadcaster.h"

#include <cmath>

namespace ormelin {

namespace {

// Pixels by which a picture reaches over the one below, so that no line shows between them.
constexpr double OVERLAP = 2;
constexpr double ARROW_DELAY = 0.4;

} // namespace

MobileSectionView::MobileSectionView(gpu::Sprite& map, const SectionModel& model, int maxLevel, MapStreamer& streamer,
                                     SectionPictures& pictures)
    : height_(toInt(model.backgroundHeight * BitmapDataUtil::SCALE)), ground_(gpu::Sprite::create()),
      sprite_(gpu::Sprite::create())
{
    map.addChildAt(ground_, 0);
    map.addChild(sprite_);
    createButtons(model, maxLevel, streamer);
    createPicture(toInt(model.id), streamer, pictures);
    // The loader stays until the map in view is whole, which its pictures may keep waiting for a frame or two.
    streamer.whenInViewDrawn(
        {programOwner(), [] { EventBroadcaster::broadcastEvent(PreloaderEvent(PreloaderEvent::DESTROY)); }});

    if (toInt(model.id) == LevelData::MAX_SECTION) {
        comingSoon_ = std::make_unique<MobileSectionComingSoonView>(*ground_, streamer);
    }
}

MobileSectionView::~MobileSectionView()
{
    // The buttons go before the sprite that they were built on.
    for (const auto& button : vLevelButton) {
        button->destroy();
    }
    ground_->dispose();
    sprite_->dispose();
}

double MobileSectionView::y() const
{
    return sprite_->y();
}

void MobileSectionView::setY(double y)
{
    // The two sprites have different places in the drawing order but must share one y, or the
    // buttons would leave their spots on the picture.
    ground_->setY(y);
    sprite_->setY(y);
}

void MobileSectionView::bringToFront()
{
    sprite_->bringToFront();
}

void MobileSectionView::refreshFriends()
{
    for (const auto& button : vLevelButton) {
        button->refresh();
    }
}

void MobileSectionView::createButtons(const SectionModel& model, int maxLevel, MapStreamer& streamer)
{
    // The levels model must exist by now.
    const LevelsModel& levels = *LevelController::getInstance().model;
    for (const auto& entry : model.vLevelButton) {
        const auto button = std::make_shared<MobileLevelButtonView>(sprite_, entry);
        // A button out of reach stays locked and is not streamed, yet it is kept in the list and
        // so is refreshed and destroyed like the others.
        if (levels.canReachLevel(entry->number)) {
            button->unlock();
            streamer.add(button);
            if (entry->number == maxLevel) {
                // The button owns the delayed call, not this view.
                delayedCall(ARROW_DELAY, {button.get(), &MobileLevelButtonView::addArrow});
            }
        }
        vLevelButton.push_back(button);
    }
}

void MobileSectionView::createPicture(int section, MapStreamer& streamer, SectionPictures& pictures)
{
    // Only the picture is taller by the overlap; height() leaves it out, so the stack does not
    // spread. A section of 1000 pixels gets a picture of 1002, whose last 2 lie over the section
    // below.
    const Rect area{0, 0, std::ceil(PICTURE_WIDTH * BitmapDataUtil::SCALE), height_ + OVERLAP};
    // The callbacks take the pictures by reference, so the SectionPictures must outlive this
    // picture. Drawing takes the section's rows from it, releasing gives them up, and the streamer
    // asks it whether they are ready.
    picture_ = std::make_shared<MapPicture>(
        *ground_, area, [&pictures, section] { return pictures.take(section); },
        [&pictures, section] { pictures.giveUp(section); }, [&pictures, section] { return pictures.isReady(section); });
    streamer.add(picture_);
}

} // namespace ormelin
