/*
 * Spends the free continue on the open offer or, failing that, on the next price, and notes the
 * use under `dayKey()`.
 */
#include "ormelin/game/level/result/LevelResultContinueUtil.h"

#include "ormelin/game/level/result/DayKey.h"
#include "ormelin/game/level/result/LevelResultContinueData.h"
#include "ormelin/game/level/result/LevelResultContinueView.h"
#include "ormelin/game/level/result/LevelResultController.h"
#include "velloqengine/data/SharedObjectPersist.h"

namespace ormelin {

void LevelResultContinueUtil::maskAsUsed()
{
    const auto offer = LevelResultController::getInstance().continueView;
    LevelResultContinueData::watchedVideo = !offer;
    if (offer) {
        offer->freeContinue();
    }
    // `canUseRewardedContinue()` compares with this very string, so the two must change together.
    SharedObjectPersist::getInstance().setData(dayKey(), "true");
}

bool LevelResultContinueUtil::canUseRewardedContinue()
{
    return SharedObjectPersist::getInstance().getData(dayKey()) != Value("true");
}

} // namespace ormelin
