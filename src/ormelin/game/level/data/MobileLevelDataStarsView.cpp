/*
 * Fills a gold bar and gives out stars as the bar passes their marks. refreshMaskScale counts the
 * stars at once and starts the tween, whose steps call checkMarks, which compares the bar's
 * visible width with the marks and has earnStar show and sound a star. So amount can run ahead of
 * highestShown_, which follows the animation.
 */
#include "ormelin/game/level/data/MobileLevelDataStarsView.h"

#include "ormelin/game/level/data/PanelArt.h"
#include "ormelin/game/level/data/StarFill.h"
#include "ormelin/gpu/ImageUtil.h"
#include "ormelin/gpu/TextureUtil.h"
#include "ormelin/media/SoundController.h"
#include "platform/gpu/Sprite.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

// In the panel's units; all but the first from the background's corner.
constexpr double TOP = 3;
constexpr Point BAR_PLACE{13, 22};
constexpr double BAR_WIDTH = 80;
constexpr double STARS_Y = 6;

// The last star of a boss sounds as it is beaten.
constexpr std::array<double, StarFill::STARS> BOSS_MARKS{0.5, 0.75, 1};

constexpr double FILL_SECONDS = 1;
constexpr double FLY_IN_SECONDS = 0.5;
constexpr double STAR_SOUND_DELAY = 0.2;

} // namespace

MobileLevelDataStarsView::MobileLevelDataStarsView(const SpritePtr& panel, int centerX, double scale, bool isBoss)
    : parent_(isBoss ? gpu::Sprite::create() : panel), fullWidth_(BAR_WIDTH * scale), isBoss_(isBoss)
{
    // On a boss level parent_ is a sprite of its own that is not added to the panel, so the same
    // code can build, measure and tween the parts unseen.
    image = PanelArt::add(*parent_, "mcMobileLevelDataStars", scale);
    image->setPosition(centerX - PanelArt::half(image->width()), TOP * scale);

    bar_ = PanelArt::createBar("mcMobileLevelDataStarsGoldBar", scale, image->position() + BAR_PLACE * scale);
    parent_->addChild(bar_);

    const auto empty = TextureUtil::getTextureAndApplyScale(*vec::Clip::create("mcMobileLevelDataStar"), scale);
    for (const double mark : StarFill::MARKS) {
        const auto star = ImageUtil::getImageWithTexture(empty);
        // Centres the star on its mark: with a full width of 80, a mark of 0.5 lies 40 from the
        // bar's left end.
        star->setPosition(bar_->x() + fullWidth_ * mark - PanelArt::half(star->width()), image->y() + STARS_Y * scale);
        parent_->addChild(star);
        emptyStars_.push_back(star);
    }
    goldStar_ = TextureUtil::getTextureAndApplyScale(*vec::Clip::create("mcMobileLevelDataStarGold"), scale);
}

void MobileLevelDataStarsView::refreshMaskScale(double fill)
{
    // Counted before the bar moves, so a level that ends during the tween still has its stars.
    if (const int earned = StarFill::starsAt(fill); earned > 0) {
        amount = earned;
    }
    // The marks are checked once more on completion, so that one lying exactly at the final width
    // is met.
    PanelArt::fillTo(this, bar_, fill * fullWidth_, FILL_SECONDS)
        .ease(ease::quintInOut)
        .onUpdate({this, &MobileLevelDataStarsView::checkMarks})
        .onComplete({this, &MobileLevelDataStarsView::checkMarks});
}

void MobileLevelDataStarsView::checkMarks()
{
    const auto& marks = isBoss_ ? BOSS_MARKS : StarFill::MARKS;
    // The highest mark reached is taken first. earnStar raises highestShown_ to it, which ends the
    // loop and keeps later steps from earning the same star again.
    for (int number = StarFill::STARS; number > highestShown_; --number) {
        if (bar_->clipWidth() >= marks[number - 1] * fullWidth_) {
            earnStar(number);
        }
    }
}

void MobileLevelDataStarsView::earnStar(int number)
{
    // The count may already be ahead of the animation and must not drop back to this star's
    // number.
    amount = std::max(amount, number);
    highestShown_ = number;

    const auto star = ImageUtil::getImageWithTexture(goldStar_);
    star->setPosition(emptyStars_[number - 1]->position());
    parent_->addChild(star);
    // The star flies in from one star's size up and to the left, and ends on top of the empty one,
    // which stays beneath.
    Tween::from(this, star, FLY_IN_SECONDS)
        .position(star->position() - Point{star->width(), star->height()})
        .alpha(0)
        .ease(ease::quintIn);

    // Timed from the start of the flight, not its end. The last star's extra sound waits 0.5
    // seconds, the length of the flight, and so falls on the landing.
    delayedCall(STAR_SOUND_DELAY, {this, [] { SoundController::getInstance().playSoundFX("sEarnStar"); }});
    if (number == StarFill::STARS) {
        delayedCall(FLY_IN_SECONDS, {this, [] { SoundController::getInstance().playSoundFX("s3Stars"); }});
    }
}

} // namespace ormelin
