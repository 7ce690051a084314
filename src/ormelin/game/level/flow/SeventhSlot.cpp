/*
 * Works out the size of the hand and sells its seventh slot through transaction events. buy()
 * listens for the outcomes before it broadcasts the request, and a completed one runs grant(),
 * which records the slot through unlock() and then refreshes the hand on screen.
 */
#include "ormelin/game/level/flow/SeventhSlot.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/transaction/Transaction.h"
#include "ormelin/transaction/TransactionEvent.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

int SeventhSlot::handSize()
{
    const UserDataModel& profile = UserDataController::profile();
    return profile.maxLevel() >= UNLOCK_LEVEL || profile.boughtPieceHand() ? 7 : 6;
}

void SeventhSlot::buy(int levelNumber)
{
    // Listeners left from an earlier request would otherwise make one completion run grant()
    // twice.
    dropCallbacks();
    EventBroadcaster::addEventListener(TransactionEvent::COMPLETE, {this, &SeventhSlot::grant});
    for (const std::string_view failure : {TransactionEvent::DENIED, TransactionEvent::ERROR}) {
        EventBroadcaster::addEventListener(failure, {this, [this] { dropCallbacks(); }});
    }
    EventBroadcaster::broadcastEvent(TransactionEvent(TransactionEvent::REQUEST, Transaction::SEVENTH_PIECE, 0,
                                                      fmt::format("_seventh_piece_level_{}", levelNumber)));
}

void SeventhSlot::unlock()
{
    UserDataController::profile().setBoughtPieceHand(true);
    if (RankingGlobal::hasFacebookData) {
        GameRequestController::getInstance().saveExtraPiece();
    }
}

void SeventhSlot::grant()
{
    dropCallbacks();
    unlock();
    // handSize() reads the profile, so below level 201 it gives 7 only after unlock(). Without a
    // view the purchase is still kept.
    LevelData::TOTAL_PIECES_HAND = handSize();
    if (const auto view = LevelController::getInstance().view) {
        view->createPieces();
        view->cleanSpot();
    }
}

} // namespace ormelin
