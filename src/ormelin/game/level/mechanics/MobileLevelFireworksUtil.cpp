/*
 * Flies a rocket from its tile to a moss or a box, or pays points when there is no target.
 * activate creates a Rocket, which picks a target through LevelFireworksUtil, marks it as taken
 * and animates the flight; on landing it strikes the target, provided the same play is still on.
 * Each way through ends in clearing the shared isActive flag, since other parts of the game wait
 * for it.
 */
#include "ormelin/game/level/mechanics/MobileLevelFireworksUtil.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/mechanics/LevelFireworksUtil.h"
#include "ormelin/game/level/mechanics/LevelHatHelper.h"
#include "ormelin/game/level/piece/BoardArt.h"
#include "ormelin/game/level/piece/MobilePieceScore.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/piece/ScoreColor.h"
#include "ormelin/game/level/view/MobileLevelGridView.h"
#include "ormelin/media/SoundController.h"
#include "platform/core/SelfHeld.h"
#include "platform/gpu/AnimationClock.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace ormelin {

namespace {

constexpr double FRAMES_PER_SECOND = 15;
constexpr double FLIGHT_SECONDS = 1;
constexpr double SOUND_DELAY = 0.1;
constexpr int SOUND_VOLUME = 20;
constexpr double HAT_DELAY = 0.1;

// A rocket without a target fades, pays, and ends a moment later.
constexpr double IDLE_FADE_SECONDS = 2;
constexpr double IDLE_END_DELAY = 1;
constexpr int IDLE_POINTS = 250;

std::shared_ptr<gpu::MovieClip> createImage()
{
    return BoardArt::animation("mcFireworks", FRAMES_PER_SECOND);
}

// One rocket, from its launch to its end. It holds itself, for it must clear the flag even when its level is gone.
class Rocket : public SelfHeld {
public:
    Rocket(const std::shared_ptr<LevelView>& view, ImagePtr pad) : view_(view), pad_(std::move(pad)) {}

    void launch(const LevelModel& level)
    {
        // The caller's pointer is a temporary, so without this hold the rocket would be gone as
        // soon as launch returns.
        keepAlive();
        if (!(LevelFireworksUtil::aimsAtMoss(level) ? aimAtMoss(level) : aimAtBox(level))) {
            payInstead();
        }
    }

private:
    // Null once the play that launched the rocket has been left.
    std::shared_ptr<LevelView> view() const
    {
        // Comparing with the view of the launch also rules out a new play that has begun since.
        // The weak pointer lets the old view go while the rocket is still in flight.
        const auto& current = LevelController::getInstance().view;
        return current == view_.lock() ? current : nullptr;
    }

    bool aimAtMoss(const LevelModel& level)
    {
        const ObstaclePtr moss = LevelFireworksUtil::getRandomObstacle(level.vObstacleModel);
        if (moss) {
            moss->isGonnaBeDestroyed = true;
            // The cell is copied, so the hit does not depend on the moss object at landing time.
            flyTo(moss->grid, [cell = moss->grid] { LevelController::getInstance().destroyRemove(cell); });
        }
        return moss != nullptr;
    }

    bool aimAtBox(const LevelModel& level)
    {
        // view() is not null here, because activate has just launched the rocket from the current
        // view. The tiles come from that view's own list, hence the cast to PieceView.
        auto* box = static_cast<PieceView*>(LevelFireworksUtil::getRandomBox(Board(level, view()->vPiecesGrid)));
        if (box) {
            box->isGonnaBeDestroyed = true;
            // The shared pointer keeps the tile alive through the flight, even if a word takes it
            // off the board.
            flyTo(box->grid, [this, target = sharedFrom(box)] { hitBox(target); });
        }
        return box != nullptr;
    }

    void flyTo(Cell cell, const std::function<void()>& hit)
    {
        const auto& grid = *view()->grid;
        // The pad's bounds, the target and the new image all use the coordinates of the grid's
        // sprite. Half a cell is added to aim at the middle of the cell and not its corner.
        const Point start = pad_->bounds().center();
        const Point target = grid.positionOf(cell) + Point{0.5, 0.5} * LevelData::SCALE_GRID;

        const auto image = createImage();
        image->setTouchable(false);
        image->centerPivot();
        image->setPosition(start);
        // The angle is in radians, with y growing downward: a target straight below gives half of
        // pi, one to the right gives 0.
        image->setRotation(std::atan2(target.y - start.y, target.x - start.x));
        grid.sprite->addChild(image);
        gpu::AnimationClock::add(image);

        later(SOUND_DELAY, [] { SoundController::getInstance().playSoundFX("sRocket", SOUND_VOLUME); });
        Tween::to(this, pad_, FLIGHT_SECONDS).alpha(0).ease(ease::quintOut);
        // hit is copied into the callback, as the parameter is a reference that does not outlive
        // flyTo. The image is disposed of and end is called even if the level has been left; just
        // the hit itself needs the view.
        const auto land = [this, image, hit] {
            image->dispose();
            if (view()) {
                SoundController::getInstance().playSoundFX("sFireworksExplosion");
                hit();
            }
            end();
        };
        Tween::to(this, image, FLIGHT_SECONDS).position(target).ease(ease::quintIn).onComplete({this, land});
    }

    void hitBox(const PiecePtr& box)
    {
        // Not null, since the landing callback checks the view right before the hit.
        const auto level = view();

        // A word may have broken it during the flight.
        if (!box->isBox || std::ranges::find(level->vPiecesGrid, box) == level->vPiecesGrid.end()) {
            return;
        }
        // When unbox gives true, the tile leaves the board list and the stored length shrinks with
        // it. Otherwise the box remains, and clearing its mark lets another rocket aim at it.
        if (box->unbox()) {
            --level->lastPiecesGridLenght;
            std::erase(level->vPiecesGrid, box);
        } else {
            box->isGonnaBeDestroyed = false;
        }
        // A hat may have been resting on this box.
        delayedCall(HAT_DELAY, {level.get(), &LevelHatHelper::verifyHats});
    }

    // The place is read now, while the pad is still shown. The points come after 2 seconds and the
    // end one second later, so isActive stays set for about 3 seconds.
    void payInstead()
    {
        const Point place = pad_->globalBounds().center();
        Tween::to(this, pad_, IDLE_FADE_SECONDS).alpha(0).ease(ease::quintOut);
        later(IDLE_FADE_SECONDS, [this, place] {
            MobilePieceScore::create(place, IDLE_POINTS, ScoreColor::NORMAL_SCORE);
            LevelController::getInstance().addPoints(IDLE_POINTS);
            delayedCall(IDLE_END_DELAY, {this, &Rocket::end});
        });
    }

    // A step that needs the level: without it the rocket just ends.
    void later(double seconds, const std::function<void()>& step)
    {
        // The view is checked when the delay is over, not when the step is scheduled.
        delayedCall(seconds, {this, [this, step] { view() ? step() : end(); }});
    }

    // Has to be the last thing a callback does, because release gives up the hold taken in launch
    // and the rocket may be destroyed with it.
    void end()
    {
        LevelFireworksUtil::setActiveToFalse();
        dropCallbacks();
        release();
    }

    std::weak_ptr<LevelView> view_;

    // The image of the rocket tile.
    ImagePtr pad_;
};

} // namespace

void MobileLevelFireworksUtil::activate(const ImagePtr& asset)
{
    const auto& levels = LevelController::getInstance();
    // The pad must be a direct child of the grid's sprite, or its bounds would be in other
    // coordinates than the flight.
    if (levels.view && asset && asset->parent() == levels.view->grid->sprite.get()) {
        std::make_shared<Rocket>(levels.view, asset)->launch(*levels.currLevelModel);
    } else {
        LevelFireworksUtil::setActiveToFalse();
    }
}

void MobileLevelFireworksUtil::createFireworksTextures()
{
    createImage();
}

} // namespace ormelin
