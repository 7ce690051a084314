/*
 * Plays a reward effect made of two parts, a gold bar that flies to the coin icon and an amount
 * that rises and fades. Both entry points build the pair, add it to their layer, and pass it to
 * the same helpers: launch places and sends off the bar, and its result tells rise where the
 * amount starts. Tweens belong to the program owner, and each part leaves its parent when its fade
 * ends, so the caller has nothing to clean up.
 */
#include "ormelin/game/level/data/LevelDataGold.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/ImageUtil.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/ui/MobileUserInterfaceView.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "ormelin/util/StageUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"

namespace ormelin {

namespace {

constexpr double FLIGHT_SECONDS = 1;
constexpr double FADE_DELAY = 0.4;
constexpr double TEXT_RISE = 40;

double textScale()
{
    // Follows the size of the grid: a SCALE_GRID of 70 gives 1.5 * 70 / 35 = 3, and the amount
    // then rises 40 * 3 = 120.
    return 1.5 * LevelData::SCALE_GRID / 35;
}

ClipPtr createAmount(int amount)
{
    auto clip = vec::Clip::create("mcGoldBarsText");
    clip->text("$value")->setText(std::to_string(amount));
    return clip;
}

void fadeAway(const std::shared_ptr<Node>& node, double delay)
{
    Tween::to(programOwner(), node, FLIGHT_SECONDS)
        .alpha(0)
        .delay(delay)
        .ease(ease::quintIn)
        .onComplete({node.get(), &Node::removeFromParent});
}

// Centres the bar on the source, and returns where that is.
Point launch(const std::shared_ptr<Node>& bar, const Node& source)
{
    const auto& topBar = UserInterfaceController::getInstance().view;
    bar->setPosition(source.globalBounds().center() - Point{bar->width(), bar->height()} * 0.5);
    // Without a top bar the flight goes to the origin.
    Tween::to(programOwner(), bar, FLIGHT_SECONDS)
        .position(topBar ? topBar->coinIconPosition() : Point{})
        .ease(ease::quintInOut);
    // The fade begins 0.4 seconds into the flight and lasts 1, so the bar is removed at 1.4, after
    // it has arrived at 1.
    fadeAway(bar, FADE_DELAY);
    SoundController::getInstance().playSoundFX("sGold");
    return bar->position();
}

void rise(const std::shared_ptr<Node>& amount, Point start, Callback<> onStep = {})
{
    amount->setPosition(start);
    Tween::to(programOwner(), amount, FLIGHT_SECONDS)
        .y(start.y - TEXT_RISE * textScale())
        .ease(ease::linear)
        .onUpdate(std::move(onStep));
    fadeAway(amount, 0);
}

} // namespace

void LevelDataGold::createGold(const vec::DisplayObject& source, int amount)
{
    const auto bar = vec::Clip::create("mcUserInterfaceGold");
    const auto label = createAmount(amount);
    bar->setScale(LevelData::SCALE);
    label->setScale(textScale());
    for (const auto& part : {bar, label}) {
        part->setTouchable(false);
        StageUtil::STAGE->addChild(part);
    }
    // The bar is placed first, as its position is the start of the label. Bringing the label
    // forward on each step keeps it above what joins the stage meanwhile.
    rise(label, launch(bar, source), {label.get(), &Node::bringToFront});
}

void LevelDataGold::createGoldGpu(const GpuPtr& source, int amount)
{
    if (!source) {
        return;
    }
    const auto bar =
        ImageUtil::getImageAndAplyScaleToDisplay(*vec::Clip::create("mcUserInterfaceGold"), LevelData::SCALE);
    const auto label = ImageUtil::getImageAndAplyScaleToDisplay(*createAmount(amount), textScale());
    for (const auto& part : {bar, label}) {
        part->setTouchable(false);
        GpuGlobal::FRONT->addChild(part);
    }
    // Starts the amount a third of its own size up and to the left of the bar's corner.
    rise(label, launch(bar, *source) - Point{label->width(), label->height()} * (1.0 / 3));
}

} // namespace ormelin
