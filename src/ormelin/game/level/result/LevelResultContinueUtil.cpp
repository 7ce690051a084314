#include "ormelin/game/level/result/LevelResultContinueUtil.h"

#include "?DayKey.h"
#include "?LevelResultContinueData.h"
#include "?LevelResultContinueView.h"
#include "?LevelResultController.h"
#include "?SharedObjectPersist.h"

namespace ormelin {

void LevelResultContinueUtil::maskAsUsed()
{
    const auto offer = LevelResultController::getInstance().continueView;
    LevelResultContinueData::watchedVideo = !offer;
    if (offer) {
        offer->freeContinue();
    }
    SharedObjectPersist::getInstance().setData(dayKey(), "true");
}

bool LevelResultContinueUtil::canUseRewardedContinue()
{
    return SharedObjectPersist::getInstance().getData(dayKey()) != Value("true");
}

} // namespace ormelin
