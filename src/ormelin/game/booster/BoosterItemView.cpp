/*
 * Ties one booster's model to a clip in the window's art. The constructor chooses between the
 * locked and the open look, attach() connects the tap through the clip's name, and onClick() then
 * selects, buys or asks for gold. Whatever a tap did, the selection is stored and the button
 * redrawn a step later. The model is shared, so a change made here is what the charge and the
 * start of play see.
 */
#include "ormelin/game/booster/BoosterItemView.h"

#include "ormelin/data/Settings.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/booster/BoosterModel.h"
#include "ormelin/game/booster/BoosterTable.h"
#include "ormelin/game/booster/BoosterUtil.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/transaction/Transaction.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"
#include "velloqengine/utils/NumberUtil.h"
#include "velloqengine/utils/StringUtil.h"

namespace ormelin {

namespace {

// What the window's GPU copy gives to the slots that it makes buttons of.
constexpr double LOCKED_SCALE = 0.84;
constexpr int THREE_DIGITS = 100;

} // namespace

BoosterItemView::BoosterItemView(std::shared_ptr<BoosterModel> booster, int position, const LevelModel& level)
    : model(std::move(booster)), content(vec::Clip::create("mcBoosterItem")), levelId_(level.id),
      levelNumber_(level.number)
{
    const int maxLevel = UserDataController::profile().maxLevel();
    // Locked slots are cleared too: neither the charge nor the start of play checks the unlock
    // level, so a selection left over from an earlier run would count. Only the model's flag
    // changes here, not the stored value.
    setSelected(false);
    content->clip("$icon")->gotoAndStop(model->getFrameByLevel(maxLevel));
    // The name decides whether the slot becomes a button or a part of the window's picture.
    if (BoostersLevel::isBoosterValid(maxLevel, model->name)) {
        content->setName("$booster_button_" + std::to_string(position));
        content->clip("$price")->text("$text")->setText(std::to_string(model->cost));
        showAmount();
    } else {
        content->setName("$booster_scale_ " + std::to_string(position));
        showLocked();
    }
}

void BoosterItemView::attach(const std::shared_ptr<GpuObject>& gpuCopy)
{
    gpuCopy_ = gpuCopy;
    gpuCopy->addEventToButton(content->name(), {this, &BoosterItemView::onClick});
}

void BoosterItemView::destroy()
{
    // Drops a pending storeAndRedraw(), which would otherwise run on a slot that has left the
    // window.
    dropCallbacks();
    // The slot does not own the copy, which may be gone by now or may never have been attached.
    if (const auto gpuCopy = gpuCopy_.lock()) {
        gpuCopy->removeButton(content->name());
    }
    content->removeFromParent();
}

void BoosterItemView::showLocked()
{
    content->setScale(LOCKED_SCALE);
    content->text("$level")->setText(std::to_string(BoostersLevel::getLevelByName(model->name)));
    content->child("$level")->setVisible(true);
    content->child("$price")->setVisible(false);
    content->child("$amount")->setVisible(false);
}

void BoosterItemView::showAmount()
{
    content->clip("$amount")->text("$text")->setText(std::to_string(model->amount()));
    // Units and price exclude each other: with 3 units the slot shows 3, with none it shows the
    // price.
    content->child("$amount")->setVisible(model->amount() > 0);
    content->child("$price")->setVisible(model->amount() <= 0);
}

void BoosterItemView::setSelected(bool isSelected)
{
    model->isActive = isSelected;
    content->child("$check")->setVisible(isSelected);
    content->child("$halo")->setVisible(isSelected);
}

void BoosterItemView::onClick()
{
    // The first test lets a selected booster be deselected even without units. At a cost of 450
    // and no units, 450 coins buy one and 449 lead to the store.
    if (model->isActive || model->amount() > 0) {
        setSelected(!model->isActive);
    } else if (UserDataController::profile().coins() >= model->cost) {
        buyUnit();
    } else {
        askForGold();
    }
    delayedCall(Settings::TIME_STEP, {this, &BoosterItemView::storeAndRedraw});
}

void BoosterItemView::buyUnit()
{
    const std::string label = StringUtil::toCamelCase(model->name);
    BoosterUtil::charge(model->cost, label);
    // The count has to change before showAmount() reads it: from 0 to 1, the price gives way to
    // the units.
    model->changeAmount(1);
    showAmount();
    setSelected(true);
    GameAnalyticsController::getInstance().trackResourceEvent(
        model->cost, "Sink", "GoldBars", "Booster_" + label,
        "Level_" + NumberUtil::getTextByNumber(levelNumber_, THREE_DIGITS));
}

void BoosterItemView::askForGold()
{
    // Repeating the whole tap checks the coins again, so a purchase that is still too small asks
    // once more instead of overdrawing.
    const auto tapAgain = [this](bool hasBought) {
        if (hasBought) {
            onClick();
        }
    };
    goldRequest_.send(Transaction::COINS_FOR_BOOSTER, model->cost, "_" + model->name + "_" + levelId_,
                      {this, tapAgain});
    BoosterUtil::warnOfMissingGold(model->cost);
}

void BoosterItemView::storeAndRedraw()
{
    // Stored first, and whether or not there is a copy left to redraw.
    model->storeSelection();
    if (const auto gpuCopy = gpuCopy_.lock()) {
        gpuCopy->updateButtonVisual(content);
    }
}

} // namespace ormelin
