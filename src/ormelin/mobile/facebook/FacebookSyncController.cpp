/*
 * Uploads the device's stored progress in one request, adding the section worked out from the
 * highest level.
 */
#include "ormelin/mobile/facebook/FacebookSyncController.h"

#include "ormelin/data/user/SyncFacebookData.h"
#include "ormelin/net/GameRequestController.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"

namespace ormelin {

namespace {

constexpr int LEVELS_PER_SECTION = 10;

} // namespace

void FacebookSyncController::syncData(Callback<> callback)
{
    Value progress = SyncFacebookData::getMobileToFacebook();
    if (progress.isNone()) {
        callback();
        return;
    }
    // Levels count from 1, so one is taken off before dividing: level 10 gives 9 / 10 + 1 = 1, and
    // level 11 gives 10 / 10 + 1 = 2.
    progress.set("current_section", std::to_string((progress["max_level"].toInt() - 1) / LEVELS_PER_SECTION + 1));
    // Raised after the early return, so that the reply's lower() always has its match.
    DataLoaderEvent::raise();
    GameRequestController::getInstance().syncObject({{"data", progress}}, {this, [callback = std::move(callback)] {
                                                                               DataLoaderEvent::lower();
                                                                               callback();
                                                                           }});
}

} // namespace ormelin
