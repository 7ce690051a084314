/*
 * Asks the server for the feature switches and hands the list in its reply to FeatureUtil.
 */
#include "ormelin/config/FeatureController.h"

#include "ormelin/net/GameRequestController.h"

namespace ormelin {

void FeatureController::init(Callback<> onLoaded)
{
    GameRequestController::getInstance().callBasicRequest(
        "mobile/features", {}, {programOwner(), [onLoaded = std::move(onLoaded)](const Value& reply) {
                                    FeatureUtil::setData(reply["features"].list());
                                    // Comes after setData, so that the caller can already ask
                                    // isFeatureActive.
                                    onLoaded();
                                }});
}

} // namespace ormelin
