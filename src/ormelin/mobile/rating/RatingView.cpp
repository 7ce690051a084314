/*
 * Shows one question per window and moves on by closing itself and creating the next. Yes to
 * doYouLikeIt leads to wouldYouRateIt, and yes there to the store's page; no to doYouLikeIt leads
 * to whyNot where email can be sent. Each answer hides the window before anything else happens,
 * and the answers are tracked as design events, apart from the yes that opens the store's page,
 * which RatingController tracks itself.
 */
#include "ormelin/mobile/rating/RatingView.h"

#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/mobile/rating/RatingController.h"
#include "ormelin/mobile/rating/RatingData.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

constexpr double DARKNESS = 0.6;
constexpr double RATE_PAGE_DELAY = 0.1;

void track(std::string_view event)
{
    GameAnalyticsController::getInstance().trackDesignEvent(fmt::format("RatingWindow:{}", event));
}

} // namespace

void RatingView::create(Question question)
{
    std::make_shared<RatingView>(question)->show();
}

// whyNot has a small window of its own, without a title. The other two questions share one clip,
// on frame 1 for doYouLikeIt and frame 2 for wouldYouRateIt.
void RatingView::show()
{
    const auto localize = LanguageData::localize;
    const bool asksForRating = question_ == Question::wouldYouRateIt;
    RatingData::isRatingOpened = true;
    if (question_ == Question::whyNot) {
        open("mcRatingSmall", "RatingSmallView", DARKNESS);
        content->text("$description")->setHtmlText(localize(LanguageKey::CAN_YOU_TELL_US_WHY));
    } else {
        open("mcRatings", "RatingView", DARKNESS);
        content->gotoAndStop(asksForRating ? 2 : 1);
        content->text("$title")->setText(localize(asksForRating ? LanguageKey::I_LIKE_IT : LanguageKey::ORM));
        content->text("$description")
            ->setHtmlText(localize(asksForRating ? LanguageKey::WOULD_YOU_GIVE_US_5_STAR_RATING
                                                 : LanguageKey::DO_YOU_LIKE_THIS_GAME));
    }
    addButton("$ok", localize(LanguageKey::YES), {this, &RatingView::onConfirm});
    addButton("$cancel", localize(asksForRating ? LanguageKey::NOT_NOW : LanguageKey::NO),
              {this, &RatingView::onDecline});
}

void RatingView::hide()
{
    // The next question's show() sets this flag again. That is why hide() has to run before
    // create(): the other way round, the flag would be false with a window still on the screen.
    RatingData::isRatingOpened = false;
    MobileMapScreen::enable();
    close(Exit::fade);
}

void RatingView::onConfirm()
{
    hide();
    RatingController& rating = RatingController::getInstance();
    switch (question_) {
    case Question::doYouLikeIt:
        track("LikeGame");
        create(Question::wouldYouRateIt);
        break;
    case Question::wouldYouRateIt:
        // Bound to the controller and not to this view, which is already closing when the delay
        // ends.
        delayedCall(RATE_PAGE_DELAY, {&rating, &RatingController::openRatePage});
        break;
    case Question::whyNot:
        // The event is tracked from the callback, not at the moment the player confirms.
        rating.sendEmail(LanguageData::localize(LanguageKey::COMMENTS) + ":<br/>",
                         {&rating, [] { track("SendEmail"); }});
        break;
    }
}

void RatingView::onDecline()
{
    hide();
    if (question_ == Question::whyNot) {
        track("DidntSendEmail");
        return;
    }
    track(question_ == Question::doYouLikeIt ? "DontLikeGame" : "DidntRate");
    // Only a dislike goes on to whyNot, and only if an email can be sent; otherwise the prompt
    // ends here.
    if (!RatingController::getInstance().canSendEmail()) {
        track("DontHaveEmail");
    } else if (question_ == Question::doYouLikeIt) {
        create(Question::whyNot);
    }
}

} // namespace ormelin
