#include "ormelin/transaction/TransactionController.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/language/LanguageEvent.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/mobile/android/AndroidMarketController.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/store/StoreData.h"
#include "ormelin/store/pack/PackGrants.h"
#include "ormelin/transaction/OwedPurchases.h"
#include "ormelin/transaction/Transaction.h"
#include "ormelin/transaction/TransactionData.h"
#include "ormelin/transaction/TransactionEvent.h"
#include "ormelin/transaction/TransactionWarning.h"
#include "platform/tween/Tween.h"
#include "velloqengine/analytics/AnalyticsController.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"
#include "velloqengine/net/loader/DataLoderController.h"

namespace ormelin {

namespace {

using Flow = TransactionController;

constexpr double ANSWER_DELAY = 0.1;
constexpr double BANNER_DELAY = 0.1;
constexpr double CATALOGUE_DELAY = 0.5;

// A single life costs more for a player who has few.
constexpr int DEAR_HEART_PRICE = 300;
constexpr int CHEAP_HEART_FROM = 4;

struct Order {
    std::optional<TransactionOptionModel> entry;
    std::string productId;
};

// A product is bought in the currency that its offer shows, under its app store id.
Order findOrder(const TransactionOptionsModel& catalogue, std::string_view kind, int bars)
{
    if (kind == Transaction::SEVENTH_PIECE) {
        return {TransactionOptionsModel::getProduct(kind), std::string(Transaction::SEVENTH_PIECE_PRODUCT)};
    }
    if (kind == Transaction::STARTER_PACK) {
        return {TransactionOptionsModel::getProduct(kind), std::string(Transaction::STARTER_PACK_PRODUCT)};
    }
    if (kind == Transaction::SUPER_PACK) {
        return {TransactionOptionsModel::getProduct(kind), "gen_2"};
    }
    if (kind == Transaction::CHAMPIONS_PACK) {
        return {TransactionOptionsModel::getProduct(kind), "gen_3"};
    }
    const TransactionOptionModel* package = catalogue.getBestOptionForCost(bars);
    if (!package) {
        return {};
    }
    return {*package, TransactionOptionsModel::productIdOf(*package)};
}

bool isForHearts(std::string_view kind)
{
    return kind == Transaction::HEARTS || kind == Transaction::HEARTS_1;
}

int heartsPrice(std::string_view kind)
{
    if (kind == Transaction::HEARTS) {
        return StoreData::heartsValue * Transaction::HEART_PRICE;
    }
    return UserDataController::profile().hearts.amount >= CHEAP_HEART_FROM ? Transaction::HEART_PRICE
                                                                           : DEAR_HEART_PRICE;
}

bool canPayHearts(std::string_view kind)
{
    return isForHearts(kind) && UserDataController::profile().coins() >= heartsPrice(kind);
}

void answer(std::string_view type, int value = 0)
{
    EventBroadcaster::broadcastEvent(TransactionEvent(type, "", value));
}

} // namespace

void TransactionController::init()
{
    EventBroadcaster::addEventListener(TransactionEvent::REQUEST, {this, &Flow::onRequest});
    EventBroadcaster::addEventListener(LanguageEvent::CHANGE_LANGUAGE, {this, &Flow::dropModel});
    EventBroadcaster::addEventListener(TransactionEvent::COMPLETE,
                                       {this, [] { SoundController::getInstance().playSoundFX("sPurchase"); }});
    AndroidMarketController::getInstance().inventoryLoaded.add({this, &PackGrants::grantCutShort});
    AndroidMarketController::getInstance().inventoryLoaded.add({this, &OwedPurchases::grant});
}

const TransactionOptionsModel& TransactionController::loadStoreData()
{
    return model_ ? *model_ : model_.emplace();
}

void TransactionController::onRequest(const TransactionEvent& request)
{
    if (isPurchasing_) {
        // One order at a time: a request in the order's own frame, before its busy view takes the touches, hears how
        // that order ends. Other waits may take the busy view down with them; then the player has moved on, and the
        // app store's answer is taken as lost. A late one leaves the product owned, as the next order of it.
        if (DataLoderController::getInstance().cont > 0) {
            return;
        }
        giveUpOrder();
    }
    kind_ = request.transactionType;
    value_ = request.value;
    complement_ = request.transactionContext;
    if (StoreData::transactionType.empty()) {
        StoreData::transactionType = kind_;
    }
    if (StoreData::transactionReason.empty()) {
        StoreData::transactionReason = complement_;
    }

    if (Transaction::isProduct(kind_)) {
        value_ = 0;
        StoreData::transactionOrigin = kind_ == Transaction::SEVENTH_PIECE ? "unlock" : "";
        purchase();
        return;
    }
    if (isForHearts(kind_) && !request.isFromTile) {
        StoreData::heartsValue = value_;
    }
    if (!TransactionData::isGoldOpened && !canPayHearts(kind_)) {
        openStore(request);
        return;
    }

    loadStoreData();
    chooseOrigin();
    if (kind_ != Transaction::HEARTS || !canPayHearts(kind_)) {
        purchase();
        return;
    }
    GameAnalyticsController& analytics = GameAnalyticsController::getInstance();
    analytics.trackDesignEvent("HeartsWindow:Buy");
    analytics.trackResourceEvent(heartsPrice(kind_), "Sink", "GoldBars", "Purchase", "Lives");
    payHearts();
    StoreData::transactionOrigin.clear();
    answer(TransactionEvent::COMPLETE);
}

// The store's tiles send the next request, under this one's kind.
void TransactionController::openStore(const TransactionEvent& request)
{
    if (isForHearts(kind_)) {
        const auto warn = [cost = heartsPrice(kind_), action = kind_ == Transaction::HEARTS ? "hearts" : "hearts_1"] {
            TransactionWarning::addGoldWarning(cost, action);
        };
        delayedCall(BANNER_DELAY, {this, warn});
    }
    StoreController::getInstance().loadAndShow();
    StoreData::transactionType = request.transactionType;
    if (!request.transactionContext.empty()) {
        StoreData::transactionReason = request.transactionContext;
    }
}

void TransactionController::chooseOrigin()
{
    const std::string atLevel = fmt::format("_level_{}", UserDataController::profile().maxLevel());
    if (kind_ == Transaction::COINS) {
        origin_ = StoreData::IS_PROMOTION ? "promotion_coins" : "coins";
        complement_ = StoreData::transactionReason = atLevel;
    } else if (kind_ == Transaction::HEARTS) {
        origin_ = "hearts";
        StoreData::transactionReason = atLevel;
    } else if (kind_ == Transaction::FRIENDS) {
        origin_ = "friends_level";
        complement_ = atLevel;
    } else {
        origin_ = kind_ == Transaction::NEW_CHANCE          ? "new_chance"
                  : kind_ == Transaction::NEW_CHANCE_BEFORE ? "new_chance_before"
                  : kind_ == Transaction::COINS_FOR_POWER   ? "power"
                                                            : StoreData::transactionType;
        complement_ = StoreData::transactionReason;
    }
    if (StoreData::transactionOrigin.empty()) {
        StoreData::transactionOrigin = origin_;
    }
}

void TransactionController::payHearts()
{
    changeGold(-heartsPrice(Transaction::HEARTS), true);
    UserDataController::getInstance().changeHeartsAmount(StoreData::heartsValue, true);
}

void TransactionController::purchase()
{
    // A request that comes while another waits here takes its place.
    waitingOrder_.dropCallbacks();
    if (!model_) {
        loadStoreData();
        delayedCall(CATALOGUE_DELAY, {&waitingOrder_, [this] { purchase(); }});
        return;
    }
    const Order order = findOrder(*model_, kind_, value_);
    const std::string reason = std::exchange(StoreData::transactionOrigin, "") + StoreData::transactionReason;
    if (!order.entry) {
        answer(TransactionEvent::DENIED);
        return;
    }
    productId_ = order.productId;
    packageGold_ = order.entry->amount();
    isPurchasing_ = true;
    DataLoaderEvent::raise();
    EventBroadcaster::addEventListener(TransactionEvent::MOBILE_COMPLETE, {this, &Flow::onPurchased});
    EventBroadcaster::addEventListener(TransactionEvent::MOBILE_FAIL, {this, &Flow::onPurchaseFailed});
    AnalyticsController::getInstance().trackEvent("transaction", "begin", kind_);

    OwedPurchases::noteOrder(order.productId, kind_, origin_ + complement_);
    AndroidMarketController& market = AndroidMarketController::getInstance();
    market.setPackage(*order.entry);
    market.callPurchase(order.productId, reason);
}

void TransactionController::onPurchased()
{
    stopListeningToBilling();
    AnalyticsController::getInstance().trackEvent("transaction", "success", kind_, value_);
    if (Transaction::isProduct(kind_)) {
        complete();
        return;
    }
    // The profile keeps the gold until the account has it, so the order is done without waiting for the save; one
    // that waited, and died first, would have the gold granted twice: once by the save and once more by the next
    // order, which claims the purchase again. Under the purchase's own id, a grant that the disk did not keep, and
    // that is granted again at the next start, reaches the account once.
    UserDataController::getInstance().changeCoinsOnce(AndroidMarketController::getInstance().grantId(productId_),
                                                      packageGold_, origin_ + complement_,
                                                      toInt(LevelController::getInstance().currentLevelID));
    complete();
}

void TransactionController::onPurchaseFailed()
{
    stopListeningToBilling();
    isPurchasing_ = false;
    DataLoaderEvent::lower();
    AnalyticsController::getInstance().trackEvent("transaction", "error", kind_, value_);
    answer(TransactionEvent::DENIED);
}

void TransactionController::giveUpOrder()
{
    stopListeningToBilling();
    isPurchasing_ = false;
    AndroidMarketController::getInstance().giveUpOrder();
}

void TransactionController::stopListeningToBilling()
{
    EventBroadcaster::removeEventListeners(TransactionEvent::MOBILE_COMPLETE, this);
    EventBroadcaster::removeEventListeners(TransactionEvent::MOBILE_FAIL, this);
}

void TransactionController::complete()
{
    const bool isProduct = Transaction::isProduct(kind_);
    if (!isProduct) {
        AndroidMarketController::getInstance().markGranted();
    }
    if (kind_ == Transaction::HEARTS) {
        if (StoreData::heartsValue > 0 && canPayHearts(kind_)) {
            payHearts();
        }
        StoreData::heartsValue = 0;
    } else if (kind_ == Transaction::SEVENTH_PIECE) {
        // No store is open, and closing it would bring the top bar down over the level's moves and goals.
        StoreData::transactionReason.clear();
    } else {
        StoreController::getInstance().hide();
    }
    delayedCall(ANSWER_DELAY, {this, [this, isProduct, value = value_] { answerComplete(value, isProduct); }});
    DataLoaderEvent::lower();
    kind_.clear();
    StoreData::transactionType.clear();
    TransactionWarning::destroyGoldWarning();
}

// A product is granted by its requester, on this answer.
void TransactionController::answerComplete(int value, bool isProduct)
{
    isPurchasing_ = false;
    answer(TransactionEvent::COMPLETE, value);
    if (isProduct) {
        AndroidMarketController::getInstance().markGranted();
    }
}

void TransactionController::changeGold(int difference, bool sync, const Callback<>& onSaved) const
{
    const int level = toInt(LevelController::getInstance().currentLevelID);
    UserDataController::getInstance().changeCoinsAmount(difference, true, sync, origin_ + complement_, level, onSaved);
}

} // namespace ormelin
