/*
 * Builds event labels from the profile that UserDataController holds, and passes events on to the
 * analytics controller.
 */
#include "ormelin/util/AnalyticsUtil.h"

#include "ormelin/data/user/UserDataController.h"
#include "velloqengine/analytics/AnalyticsController.h"

namespace ormelin {

std::string AnalyticsUtil::getMaxLevel()
{
    // Three digits are the least, not the most: level 1234 is written whole.
    return fmt::format("maxlevel_{:03}_", UserDataController::getInstance().model->maxLevel());
}

std::string AnalyticsUtil::getUserID()
{
    const auto& profile = UserDataController::getInstance().model;
    return profile ? profile->facebookId + "_" : "";
}

void AnalyticsUtil::trackEventAction(std::string_view action, std::string_view label)
{
    std::string stamp = Date::now().toText();
    // Only digits stay, so the stamp brings no separators of its own among the underscores that
    // join the parts below.
    std::erase_if(stamp, [](char c) { return c < '0' || c > '9'; });

    AnalyticsController& analytics = AnalyticsController::getInstance();
    analytics.trackEvent(LEVEL, action, label);
    analytics.trackEvent(USER, fmt::format("{}_{}_{}", stamp, action, label));
}

} // namespace ormelin
