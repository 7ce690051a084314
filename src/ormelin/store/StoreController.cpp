/*
 * Runs one opening of the store at a time, from the request to the close. loadAndShow() marks the
 * store open, then goes to onFriendsOrder(), either at once or when the server answers; that
 * builds the window makeWindow() chooses and shows it. Both ways out end in hide(), which resets
 * the StoreData flags, so a caller has to set its flag before each opening. The callbacks of an
 * opening belong to opening_, and dropping them there cuts off a reply that is still on its way.
 */
#include "ormelin/store/StoreController.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/mobile/MobileButtonEvent.h"
#include "ormelin/mobile/facebook/FacebookSessionController.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/store/StoreData.h"
#include "ormelin/store/StorePowerView.h"
#include "ormelin/store/StorePromotionView.h"
#include "ormelin/store/StoreView.h"
#include "ormelin/store/pack/StorePackView.h"
#include "ormelin/transaction/Transaction.h"
#include "ormelin/transaction/TransactionController.h"
#include "ormelin/transaction/TransactionData.h"
#include "ormelin/transaction/TransactionEvent.h"
#include "ormelin/transaction/TransactionWarning.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "velloqengine/analytics/AnalyticsController.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"

namespace ormelin {

void StoreController::loadAndShow()
{
    // The flag is set before any window exists, so a second request during the wait for the server
    // is turned away too.
    if (std::exchange(isGoldOpen, true)) {
        return;
    }
    StoreData::maxLevel = UserDataController::profile().maxLevel();
    EventBroadcaster::addEventListener(MobileButtonEvent::BACK, {&opening_, [this] { closeExternal(); }});
    AnalyticsController::getInstance().trackPageview("gold_store/");
    TransactionController::getInstance().loadStoreData();

    const bool mayAsk = RankingGlobal::hasFacebookData && FacebookSessionController::getInstance().hasPermission(
                                                              FacebookSessionController::PERMISSION_FRIENDS);
    // A reply is kept for later openings, so the server is asked again only while there is none. A
    // player who may not be asked about goes straight on with whatever is stored.
    if (friendsOrderData_.isNone() && mayAsk) {
        GameRequestController::getInstance().getFriendsOrder(
            {&opening_, [this](const Value& reply) { onFriendsOrder(reply); }});
    } else {
        onFriendsOrder(friendsOrderData_);
    }
    // On the direct path the window is already on screen here. That is soon enough, because a tile
    // reads the type only when it is tapped.
    StoreData::transactionType = Transaction::COINS;
}

void StoreController::onFriendsOrder(const Value& reply)
{
    friendsOrderData_ = reply;
    // view_ is set before show(), so keepBelow() already reaches the window while it opens.
    view_ = makeWindow();
    view_->show();
    TransactionData::isGoldOpened = true;
    DataLoaderEvent::lower();
}

std::shared_ptr<StoreWindow> StoreController::makeWindow() const
{
    // The order of the tests settles which offer wins if several flags are set: starter pack,
    // power or booster, promotion, then the plain store.
    if (StoreData::IS_STARTER_PACK) {
        return std::make_shared<StorePackView>(PackUtil::currentPack());
    }
    if (StoreData::IS_POWER || StoreData::IS_BOOSTER) {
        const auto& level = LevelController::getInstance().currLevelModel;
        const LevelGoalModel* goal = level ? level->getGoalByIndex(0) : nullptr;
        // StorePowerView::show() reads this, so it is set before the window is built. It is empty
        // outside a level or when the level has no goal.
        StoreData::goalType = goal ? goal->type : "";
        return std::make_shared<StorePowerView>();
    }
    if (StoreData::IS_PROMOTION) {
        return std::make_shared<StorePromotionView>();
    }
    return std::make_shared<StoreView>(friendsOrderData_);
}

void StoreController::keepBelow(int top)
{
    if (view_) {
        view_->keepBelow(top);
    }
}

void StoreController::closeExternal()
{
    // With no window yet, during the wait for the server, the player can still close.
    if (!isGoldOpen || (view_ && !view_->canBeClosed())) {
        return;
    }
    // Cleared only on this path: a purchase that calls hide() directly leaves the wish to reopen
    // the power panel in place.
    StoreData::REOPEN_POWER = false;
    hide();
    // Sent after hide(), so a listener finds isGoldOpen false and could open the store again.
    if (!TransactionController::getInstance().isPurchasing()) {
        EventBroadcaster::broadcastEvent(TransactionEvent(TransactionEvent::ABANDONED));
    }
}

void StoreController::hide()
{
    isGoldOpen = false;
    opening_.dropCallbacks();
    // view_ is emptied first, so nothing reaches the window through the controller while it slides
    // out.
    if (const auto view = std::move(view_)) {
        view->hide();
    }
    MobileMapScreen::enable();
    UserInterfaceController::getInstance().show();

    StoreData::transactionReason.clear();
    StoreData::IS_PROMOTION = StoreData::IS_BOOSTER = StoreData::IS_STARTER_PACK = StoreData::IS_POWER = false;
    TransactionData::isGoldOpened = false;
    TransactionWarning::destroyGoldWarning();
    // The bar that was just shown goes away again if a level's detail is open.
    if (LevelController::getInstance().detail) {
        UserInterfaceController::getInstance().hide();
    }
}

} // namespace ormelin
