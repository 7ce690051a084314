/*
 * Decides when the rating prompt may appear and carries out what its answers ask for. A flag in
 * memory limits the prompt to one per run, and a stored key ends it for good once openRatePage()
 * has run. Email goes to the Facebook session controller, a written rating to the server.
 */
#include "ormelin/mobile/rating/RatingController.h"

#include "ormelin/mobile/DeviceNetController.h"
#include "ormelin/mobile/facebook/FacebookSessionController.h"
#include "ormelin/mobile/net/MobileRequestController.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/mobile/rating/RatingView.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/net/ConnectionErrorView.h"
#include "platform/services/Services.h"
#include "platform/storage/BuildSettings.h"

namespace ormelin {

namespace {

constexpr std::string_view RATED_KEY = "rating_showed_000";

} // namespace

void RatingController::showRating()
{
    // The stored key is tested first, so wasShown_ is set only when the window really opens.
    if (States::getData(RATED_KEY) != "true" && !std::exchange(wasShown_, true)) {
        GameAnalyticsController::getInstance().trackDesignEvent("RatingWindow:Show");
        RatingView::create(RatingView::Question::doYouLikeIt);
    }
}

void RatingController::openRatePage()
{
    // Stored before the page is opened, so the prompt stays away even on a device that has no
    // address opener.
    States::setData(RATED_KEY, "true");
    GameAnalyticsController::getInstance().trackDesignEvent("RatingWindow:ShowAppStore");
    if (AddressOpener* opener = deviceServices().addressOpener) {
        opener->open(fmt::format("market://details?id={}&reviewId=0", BuildSettings::current().packageId));
    }
}

bool RatingController::canSendEmail() const
{
    return FacebookSessionController::getInstance().canSendEmail();
}

void RatingController::sendEmail(std::string_view message, const Callback<>& callback) const
{
    FacebookSessionController::getInstance().sendRatingEmail(message, callback);
}

void RatingController::saveRating(std::string_view description, std::string_view email,
                                  Callback<const Value&> callback) const
{
    // Without a connection the error window takes the place of the request, and the callback is
    // not run.
    if (DeviceNetController::hasInternet()) {
        MobileRequestController::getInstance().saveRating(description, email, std::move(callback));
    } else {
        ConnectionErrorView::create();
    }
}

} // namespace ormelin
