#include "ormelin/game/power/MobilePowersView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/display/Dimmer.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/data/TopBarOverLevel.h"
#include "ormelin/game/level/goal/LevelGoalType.h"
#include "ormelin/game/power/MobilePowerItemView.h"
#include "ormelin/game/power/PowerNames.h"
#include "ormelin/game/power/PowersLevel.h"
#include "ormelin/game/power/PowersModel.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/TextureData.h"
#include "ormelin/gpu/TextureUtil.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/mobile/MobileButtonEvent.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

constexpr double BACKDROP_DARKNESS = 0.2;
constexpr double SLIDE_SECONDS = 0.4;
constexpr double LINGER_SECONDS = 1;

constexpr Point FIRST_COLUMN{22, -1};
constexpr Point COLUMN_STEP{62, 0};

bool isUnlocked(std::string_view power)
{
    return UserDataController::profile().maxLevel() >= PowersLevel::getLevelByName(power);
}

bool hasIllusionGoal(const LevelModel& level)
{
    return std::ranges::any_of(level.vGoals, [](const auto& goal) { return goal.type == LevelGoalType::ILUSION; });
}

} // namespace

MobilePowersView::MobilePowersView(const PowersModel& powers, const LevelModel& level) : sprite(gpu::Sprite::create())
{
    // The same in every level, and drawn once.
    const auto background = gpu::Image::create(
        TextureData::latest("mcPowersContainer", fmt::format("{}_{}", LanguageData::LANGUAGE, LevelData::SCALE), [] {
            return TextureUtil::getTextureAndApplyScale(*vec::Clip::create("mcPowersContainer"), LevelData::SCALE);
        }));
    corner_ = {StageUtil::STAGE_WIDTH - background->width(), StageUtil::STAGE_HEIGHT - background->height()};
    sprite->setName("MobilePowersView");
    sprite->setPosition(corner_);
    sprite->addChild(background);
    createSlots(powers, level);
}

void MobilePowersView::createSlots(const PowersModel& powers, const LevelModel& level)
{
    for (const auto name : {PowerNames::SWAP, PowerNames::TRICK, PowerNames::BAG, PowerNames::ILUSION}) {
        const auto& slot = vPower.emplace_back(std::make_shared<MobilePowerItemView>(powers.getPowerByName(name)));
        if (isUnlocked(name)) {
            slot->unlock(slot->model->getPowerCost(level.id));
        }
    }
    const bool offersWand = hasIllusionGoal(level) && isUnlocked(PowerNames::ILUSION);
    Point column = FIRST_COLUMN;
    for (const Slot shown : {offersWand ? WAND_SLOT : TRICK_SLOT, BAG_SLOT, SWAP_SLOT}) {
        vPower[shown]->createButton(sprite, column * LevelData::SCALE);
        column = column + COLUMN_STEP;
    }
}

void MobilePowersView::show()
{
    if (isOpen()) {
        return;
    }
    backdrop_ = Dimmer::create(GpuGlobal::CONTAINER, BACKDROP_DARKNESS);
    backdrop_->sheet->setButtonName("powers_backdrop");
    backdrop_->sheet->touched.add({&whileOpen_, [this](const gpu::Touch& touch) {
                                       if (touch.phase == gpu::TouchPhase::ended &&
                                           !TutorialController::getInstance().level) {
                                           close();
                                       }
                                   }});
    EventBroadcaster::addEventListener(MobileButtonEvent::BACK, {&whileOpen_, [this] { close(); }});

    Tween::killTweensOf(sprite);
    sprite->setY(StageUtil::STAGE_HEIGHT);
    GpuGlobal::CONTAINER->addChild(sprite);
    Tween::to(this, sprite, SLIDE_SECONDS).y(corner_.y).ease(ease::quintOut);
    TopBarOverLevel::show();
}

void MobilePowersView::unshow()
{
    if (!isOpen()) {
        return;
    }
    TopBarOverLevel::hide();
    removeBackdrop();
    const auto leave = [this] {
        sprite->removeFromParent();
        // Tiles that a booster adds start from the slots' places on the screen.
        sprite->setPosition(corner_);
    };
    Tween::to(this, sprite, SLIDE_SECONDS).y(StageUtil::STAGE_HEIGHT).ease(ease::quintOut).onComplete({this, leave});
}

void MobilePowersView::close()
{
    if (isOpen()) {
        LevelController::getInstance().closePowersMenu();
    }
}

void MobilePowersView::setIndex()
{
    sprite->bringToFront();
}

void MobilePowersView::hide()
{
    whileOpen_.dropCallbacks();
    for (const auto& slot : vPower) {
        slot->removeEvents();
    }
    keepAlive();
    delayedCall(LINGER_SECONDS, {this, &MobilePowersView::destroy});
}

void MobilePowersView::destroy()
{
    dropCallbacks();
    for (const auto& slot : std::exchange(vPower, {})) {
        slot->destroy();
    }
    removeBackdrop();
    sprite->dispose();
    release();
}

std::shared_ptr<MobilePowerItemView> MobilePowersView::getItemByPowerName(std::string_view name) const
{
    const auto slot = std::ranges::find_if(vPower, [&](const auto& each) { return each->model->name == name; });
    return slot == vPower.end() ? nullptr : *slot;
}

void MobilePowersView::removeBackdrop()
{
    whileOpen_.dropCallbacks();
    DestroyUtil::destroy(backdrop_);
}

} // namespace ormelin
