/*
 * Offers three units of one power or booster for gold. show() picks the name and price and stores
 * them in powerName_ and cost_, which the purchase reads later, so it has to run before onBuy(). A
 * tap tries the purchase at once; if that fails, request_ asks for gold and the purchase is tried
 * again once the gold is bought. StoreController fills in the goal and the highest level in
 * StoreData beforehand.
 */
#include "ormelin/store/StorePowerView.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/booster/BoosterNames.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/inventory/InventoryItemModel.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/goal/LevelGoalType.h"
#include "ormelin/game/power/PowerNames.h"
#include "ormelin/game/power/PowersLevel.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/store/StoreData.h"
#include "ormelin/transaction/Transaction.h"
#include "platform/core/Random.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

constexpr int UNITS = 3;

struct Offer {
    std::string_view name;
    // Gold for the three units together: the purchase passes it once and then adds UNITS.
    int price;
    // Only shown beside the price, never charged.
    int formerPrice;
    std::string_view descriptionKey;

    // Empty for a booster.
    std::string_view titleKey;
};

// The first serves for any name that is not listed.
constexpr Offer OFFERS[] = {
    {PowerNames::HINT, 990, 1200, LanguageKey::POWER_DESCRIPTION_HINT_ORM, LanguageKey::POWER_HINT},
    {PowerNames::TRICK, 490, 600, LanguageKey::POWER_DESCRIPTION_TRICK, LanguageKey::POWER_TRICK},
    {PowerNames::BAG, 990, 1200, LanguageKey::POWER_DESCRIPTION_POUCH, LanguageKey::POWER_POUCH},
    {PowerNames::HAMMER, 1090, 1350, LanguageKey::POWER_DESCRIPTION_HAMMER, LanguageKey::POWER_HAMMER},
    {PowerNames::ILUSION, 590, 750, LanguageKey::POWER_DESCRIPTION_WAND_ORM, LanguageKey::POWER_WAND},
    {BoosterNames::EXTRA_MOVES, 990, 1200, LanguageKey::BOOSTER_DESCRIPTION_MOVES},
    {BoosterNames::EXTRA_JOKER, 900, 1050, LanguageKey::BOOSTER_DESCRIPTION_JOKER_ORM},
    {BoosterNames::EXTRA_BOMB_MOVES, 1290, 1470, LanguageKey::BOOSTER_DESCRIPTION_BOMB},
    {BoosterNames::EXTRA_ILUSION, 990, 1200, LanguageKey::BOOSTER_DESCRIPTION_ILLUSION_ORM},
    {BoosterNames::EXTRA_FIREWORKS, 670, 750, LanguageKey::BOOSTER_DESCRIPTION_FIREWORKS_ORM},
};

// One of those that the power panel shows in such a level.
std::string_view getPowerNameByGoalType(std::string_view goalType)
{
    // The goal decides the first candidate and BAG is the second. Whatever is not valid for the
    // player's highest level with this goal is then removed, so the random pick is between two
    // names at most.
    std::vector powers{goalType == LevelGoalType::ILUSION ? PowerNames::ILUSION : PowerNames::TRICK, PowerNames::BAG};
    std::erase_if(powers, [&](std::string_view name) {
        return !PowersLevel::isPowerValidByName(StoreData::maxLevel, name, goalType);
    });
    return powers.empty() ? "" : Random::shared().pick(powers);
}

// A power's text may begin with its name, which the window already shows beside the amount, so
// only the part after the colon is kept: "Name: what it does" gives "what it does". A text without
// ": " is used whole. A booster has no title key and only loses its first line break.
std::string describe(const Offer& offer)
{
    const std::string description = LanguageData::localize(offer.descriptionKey);
    if (offer.titleKey.empty()) {
        return text::replaceFirst(description, "<br>", " ");
    }
    const auto pieces = text::split(description, ": ");
    return pieces.size() > 1 ? pieces[1] : description;
}

} // namespace

void StorePowerView::show()
{
    // goalType matters only for a power; a booster's name was chosen by whoever opened the offer.
    powerName_ = StoreData::IS_POWER ? getPowerNameByGoalType(StoreData::goalType) : StoreData::boosterName;
    const auto* listed = std::ranges::find(OFFERS, powerName_, &Offer::name);
    const Offer& offer = listed == std::end(OFFERS) ? OFFERS[0] : *listed;
    cost_ = offer.price;

    const auto clip = vec::Clip::create("mcPowerPromotion");
    clip->text("$title")->setText(LanguageData::localize(LanguageKey::PROMOTION));
    clip->clip("$icon")->gotoAndStop(offer.name);
    // A booster has no title key, so its line ends after "3x " and the icon and description have
    // to identify it.
    clip->text("$amount")->setText(fmt::format(
        "{}x {}", UNITS, offer.titleKey.empty() ? "" : text::toUpper(LanguageData::localize(offer.titleKey))));
    clip->text("$description")->setHtmlText(describe(offer));
    clip->text("$cost")->setText(std::to_string(offer.price));
    clip->text("$cost_old")->setText(std::to_string(offer.formerPrice));
    clip->clip("$buy")->text("$text")->setText(LanguageData::localize(LanguageKey::BUY));

    open(clip);
    onTap("$buy", {this, &StorePowerView::onBuy});
}

void StorePowerView::onBuy()
{
    if (tryToBuy()) {
        // Calls hide() rather than closeExternal(), so a completed purchase does not count as
        // abandoned and REOPEN_POWER keeps its value.
        StoreController::getInstance().hide();
        return;
    }
    // Tells the order where it came from: a power named "x" in level 12 gives
    // "_promotion_x_level_12".
    const std::string context =
        fmt::format("_promotion_{}_level_{}", powerName_, LevelController::getInstance().currentLevelID);
    request_.send(Transaction::COINS_FOR_POWER, cost_, context, {this, [this](bool isBought) {
                                                                     if (isBought) {
                                                                         // The whole check runs again, so the units still
                                                                         // depend on canBuy() accepting the price after the
                                                                         // gold has come.
                                                                         tryToBuy();
                                                                     }
                                                                 }});
}

bool StorePowerView::tryToBuy()
{
    InventoryController& inventory = InventoryController::getInstance();
    // The entry is created before the price is checked, so that there is something to add the
    // units to.
    inventory.create(powerName_, InventoryController::STARTING_UNITS);
    const auto item = inventory.findItem(powerName_);
    const std::string reason = fmt::format("{}_promotion", Transaction::COINS_FOR_POWER);
    // The item is tested first: without one, canBuy() is not called at all. The units are added
    // only after it has agreed.
    if (!item || !UserDataController::getInstance().canBuy(cost_, true, true, true, reason)) {
        return false;
    }
    item->changeQuantity(UNITS);
    return true;
}

} // namespace ormelin
