/*
 * Turns a tap on a power's slot into a use that a unit or gold pays for. setPowers() has to come
 * before init(), which builds no panel without a model. A tap enters usePower(), which either asks
 * for gold through buyCoinsToUsePower() or goes on to selectPower(), where the model runs the
 * behaviour. Units come off in usePower() and gold in selectPower(), and both go by slot.amount().
 * The level's id and number, set by init(), serve the charges and refunds.
 */
#include "ormelin/game/power/PowersController.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/power/MobilePowerItemView.h"
#include "ormelin/game/power/MobilePowersView.h"
#include "ormelin/game/power/PowerEvent.h"
#include "ormelin/game/power/PowersModel.h"
#include "ormelin/game/power/behaviours/BasicPower.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/transaction/Transaction.h"
#include "ormelin/transaction/TransactionWarning.h"
#include "ormelin/ui/MobileUserInterfaceView.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "platform/tween/Tween.h"
#include "velloqengine/analytics/AnalyticsController.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/utils/NumberUtil.h"
#include "velloqengine/utils/StringUtil.h"

namespace ormelin {

namespace {

constexpr double BANNER_DELAY = 0.1;

void announce(std::string_view eventType, std::string_view powerName)
{
    EventBroadcaster::broadcastEvent(PowerEvent(eventType, powerName));
}

void charge(const PowerModel& power, int price, int levelNumber)
{
    const std::string item = "Power_" + StringUtil::toCamelCase(power.name);
    const std::string level = "Level_" + NumberUtil::getTextByNumber(levelNumber);
    // The balance gets the negated price and the analytics the plain one: a price of 200 is a
    // change of -200 and a sink of 200.
    UserDataController::getInstance().changeCoinsAmount(-price, true, true, item, levelNumber);
    auto& analytics = GameAnalyticsController::getInstance();
    analytics.trackDesignEvent("GamePlay:" + level + ":" + item);
    analytics.trackResourceEvent(price, "Sink", "GoldBars", item, level);
}

} // namespace

void PowersController::setPowers()
{
    model = std::make_shared<PowersModel>();
    model->setData();
}

void PowersController::prepare(const LevelModel& level) const
{
    // The exact opposite of the test in init(), so nothing is drawn for a panel that init() would
    // not build.
    if (!view && model && UserDataController::profile().maxLevel() > 1) {
        [[maybe_unused]] const MobilePowersView panel(*model, level);
    }
}

void PowersController::init(const LevelModel& level)
{
    // While a panel stands, a second call changes nothing, not even the level's id and number, so
    // destroy() has to come between two levels.
    if (view || !model || UserDataController::profile().maxLevel() <= 1) {
        return;
    }
    levelId_ = level.id;
    levelNumber_ = level.number;
    view = std::make_shared<MobilePowersView>(*model, level);
}

void PowersController::destroy()
{
    dropCallbacks();
    // The move empties `view` before hide() runs, so selectPower() already refuses a use while the
    // panel closes.
    if (const auto panel = std::move(view)) {
        panel->hide();
    }
}

void PowersController::usePower(MobilePowerItemView& slot)
{
    PowerModel& power = *slot.model;
    if (slot.amount() <= 0 && needToBuyPower(power.name, levelId_)) {
        // This path does not set the free flag, so selectPower() checks the gold once more before
        // it charges the empty slot.
        const auto useIfPaid = [this, &slot](bool hasGold) {
            if (hasGold) {
                selectPower(slot.model->name, slot);
            }
        };
        buyCoinsToUsePower({&slot, useIfPaid}, power.name, levelId_);
        return;
    }
    // Lets canSelectPower() skip the gold check, as a unit pays or the gold was checked above. It
    // is cleared below because selectPower() can refuse before the flag is used up.
    power.isPowerFree = true;
    const bool hasRun = selectPower(power.name, slot);
    power.isPowerFree = false;
    // The unit comes off after the run, because selectPower() charges gold when it finds the slot
    // empty. Taking the last unit first would cost the player the price as well.
    if (hasRun && slot.amount() > 0) {
        power.changeAmount(-1);
        slot.setAmount(slot.amount() - 1);
    }
    TutorialController::getInstance().reset();
}

bool PowersController::selectPower(std::string_view name, const MobilePowerItemView& slot)
{
    const auto power = findPower(name);
    // canSelectPower() stands last because it uses up the free flag. Without a model findPower()
    // gives null, so the later tests may rely on `model`.
    if (!view || !power || power == model->getSelectedPower() || !model->canSelectPower(name, levelId_)) {
        return false;
    }
    if (const auto previous = model->getSelectedPower()) {
        announce(PowerEvent::ON_POWER_UNSELECTED, previous->name);
    }
    // Has to be in place before the model runs the power, in case the behaviour fails during that
    // call.
    power->behavior->setFailCallback({this, &PowersController::refund});
    model->selectPower(name, this);
    announce(PowerEvent::ON_POWER_SELECTED, name);
    if (power->executeOnSelect) {
        if (slot.amount() <= 0) {
            charge(*power, power->getPowerCost(levelId_), levelNumber_);
        }
        AnalyticsController::getInstance().trackEvent("gameplay", "power_" + power->displayName + "_used",
                                                      "level_" + levelId_);
        // A power that acts at once must not stay selected, or the next tap on it would be refused
        // as a repeat.
        unSelectPower();
    }
    return true;
}

void PowersController::unSelectPower()
{
    if (model) {
        model->unselectPower();
    }
}

bool PowersController::needToBuyPower(std::string_view name, std::string_view levelId) const
{
    const auto power = findPower(name);
    // False for a behaviour that cannot act, so no gold is asked for a use that would be refused
    // anyway.
    return power && power->behavior->canBeUsed() && !model->haveEnoughMoney(name, levelId);
}

void PowersController::buyCoinsToUsePower(Callback<bool> callback, std::string_view name, std::string_view levelId)
{
    const auto power = findPower(name);
    if (!power) {
        return;
    }
    const int price = power->getPowerCost(levelId);
    // A purchase that went through but still leaves too few coins for the price calls nothing
    // back.
    const auto onOutcome = [price, callback = std::move(callback)](bool hasBought) {
        if (!hasBought) {
            callback(false);
            if (const auto& topBar = UserInterfaceController::getInstance().view) {
                topBar->onClickGold();
            }
        } else if (UserDataController::getInstance().canBuy(price, false)) {
            StoreController::getInstance().hide();
            callback(true);
        }
    };
    const std::string context = "_" + power->name + "_" + std::string(levelId);
    goldRequest_.send(Transaction::COINS_FOR_POWER, price, context, {this, onOutcome});
    // Runs after this function has returned, so it holds its own copies of the price and the
    // power.
    const auto showBanner = [price, power] {
        TransactionWarning::addGoldWarning(price, "power", power->displayName, power->article);
    };
    delayedCall(BANNER_DELAY, {this, showBanner});
}

void PowersController::onPowerUsed(std::string_view powerName, const Pieces& /*affected*/, const Value& /*data*/)
{
    if (const auto power = findPower(powerName); power && power->removeFreeAtFirstUse) {
        power->removeFreeStatus();
        announce(PowerEvent::ON_POWER_NOLONGER_FREE, powerName);
    }
}

std::shared_ptr<PowerModel> PowersController::findPower(std::string_view name) const
{
    return model ? model->getPowerByName(name) : nullptr;
}

void PowersController::refund(std::string_view name)
{
    if (const auto power = findPower(name)) {
        // The sum is worked out as in selectPower(), from the cost on the panel's level.
        UserDataController::getInstance().changeCoinsAmount(power->getPowerCost(levelId_), true, true, "power fail",
                                                            levelNumber_);
    }
}

} // namespace ormelin
