/*
 * Shows one goal's count over a disc that is uncovered in green as the count grows. refreshValue
 * reads the text, showProgress redraws the green art through a sector mask, and showComplete plays
 * the ending once. The layers hold a fixed order that the index constant relies on: brown
 * background, green sector, full green, then icon and text.
 */
#include "ormelin/game/level/data/MobileLevelDataGoalView.h"

#include "ormelin/game/level/data/GoalIcon.h"
#include "ormelin/game/level/data/PanelArt.h"
#include "ormelin/game/level/model/LevelGoalModel.h"
#include "ormelin/gpu/ImageUtil.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"
#include "platform/vector/Clip.h"
#include "platform/vector/Shape.h"

#include <cmath>
#include <numbers>

namespace ormelin {

namespace {

constexpr double RADIUS = 31;
constexpr double FONT_SIZE = 16;
constexpr double TEXT_MARGIN = 4;
constexpr double TEXT_TOP = 39;
constexpr double TEXT_HEIGHT = 21;
constexpr double COMPLETE_SECONDS = 1;

// The background is lowest.
constexpr int GREEN_INDEX = 1;

// From six o'clock, clockwise. The corners lie so far out that the edges between them clear the whole counter.
std::shared_ptr<vec::Shape> createSector(double fraction)
{
    constexpr int edges = 4;
    constexpr Point center{RADIUS, RADIUS};
    // Starting at the centre makes the polygon a wedge and not a slice cut off by a chord.
    std::vector<Point> corners{center};
    for (int corner = 0; corner <= edges; ++corner) {
        // With y pointing down, angle 0 is straight below. A fraction of 0.5 puts the corners at
        // 0, 45, 90, 135 and 180 degrees, from (31, 93) through (-31, 31) to (31, -31), which
        // covers the left half.
        const double angle = 2 * std::numbers::pi * fraction * corner / edges;
        corners.push_back(center + Point{-std::sin(angle), std::cos(angle)} * (2 * RADIUS));
    }
    auto sector = vec::Shape::create();
    sector->addPolygon(std::move(corners), {});
    return sector;
}

} // namespace

MobileLevelDataGoalView::MobileLevelDataGoalView(const LevelGoalModel& goal, int wordSize, double scale)
    : sprite(gpu::Sprite::create()), scale_(scale), greenArt_(vec::Clip::create("mcLevelDataContainerGoalGreen"))
{
    // The art is scaled once here, while the sector is built in the art's own units, so RADIUS
    // needs no scale.
    greenArt_->setScale(scale);
    PanelArt::add(*sprite, "mcLevelDataContainerGoalBrown", scale);

    const auto art = vec::Clip::create("mcLevelDataGoals");
    GoalIcon::show(*art->clip("$icon"), goal, wordSize);
    const double width = PanelArt::add(*sprite, *art, scale)->width();

    text_ = gpu::TextField::create(width - 2 * TEXT_MARGIN * scale, TEXT_HEIGHT * scale,
                                   fmt::format("0/{}", goal.amount), "fontGamePlayUI3", FONT_SIZE * scale);
    text_->setPosition(Point{TEXT_MARGIN, TEXT_TOP} * scale);
    sprite->addChild(text_);
    sprite->setTouchable(false);
}

void MobileLevelDataGoalView::refreshValue(std::string_view value)
{
    text_->setText(PanelArt::formatCount(value));

    const auto parts = text::split(value, "/");
    const int current = toInt(parts.front());
    const int amount = toInt(parts.back());
    // Once complete, later values still reach the text but start no new drawing or ending. A count
    // of 0 has no sector to show.
    if (isComplete_ || current <= 0) {
        return;
    }
    // Of "3/10" this shows 0.3. A count past the amount is held at 1, and as the count is above 0
    // here, an amount of 0 also takes that branch and is never divided by.
    showProgress(current >= amount ? 1 : static_cast<double>(current) / amount);
    if (current >= amount) {
        showComplete();
    }
}

void MobileLevelDataGoalView::showProgress(double fraction)
{
    greenArt_->removeChild(greenArt_->mask());
    // The picture on the panel is made from the art, so each new sector needs a new picture in
    // place of the last.
    greenArt_->setMask(createSector(fraction));
    DestroyUtil::remove(green_);
    green_ = ImageUtil::getImage(*greenArt_, scale_);
    sprite->addChildAt(green_, GREEN_INDEX);
}

void MobileLevelDataGoalView::showComplete()
{
    // Set before the tweens start, so the ending cannot be played twice.
    isComplete_ = true;

    const auto full = PanelArt::add(*sprite, "mcLevelDataContainerGoalGreenFull", scale_);
    // showProgress(1) has just put the green picture at index 1, so the full one goes directly
    // above it and stays below the icon and the text.
    sprite->setChildIndex(full, GREEN_INDEX + 1);
    Tween::from(this, full, COMPLETE_SECONDS).alpha(0).ease(ease::quintOut);

    const auto check = PanelArt::add(*sprite, "mcGoalCompleteCheck", scale_, text_->bounds().center());
    // The check shrinks from double size about its pivot, which has to be its middle for it to
    // close in on the text's centre.
    check->centerPivot();
    Tween::from(this, check, COMPLETE_SECONDS).scale(2).alpha(0).ease(ease::quintIn);

    Tween::to(this, text_, COMPLETE_SECONDS).alpha(0).ease(ease::quintOut).onComplete({this, [this] {
                                                                                           text_->setVisible(false);
                                                                                       }});
}

} // namespace ormelin
