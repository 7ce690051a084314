/*
 * A card with a photo that peeks over the bottom edge of the stage, rises under the pointer and
 * posts the photo when clicked. The click runs through a chain: permission, saving the token, then
 * sharing by LongestWordController. The loading indicator is raised at the start of that chain and
 * lowered once, either on refusal or in hide. The card holds itself alive from show until its way
 * out has ended, so its owner may let go of it earlier.
 */
#include "ormelin/share/LongestWordItem.h"

#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/mobile/facebook/FacebookRequestController.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/share/LongestWordController.h"
#include "ormelin/util/StageUtil.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/Picture.h"
#include "platform/vector/TextField.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"
#include <numbers>

namespace ormelin {

namespace {

constexpr const char* PHOTO_PERMISSION = "user_photos";
constexpr double PHOTO_WIDTH = 200;
constexpr double PHOTO_HEIGHT = 168;
// 2 degrees in radians, about 0.035.
constexpr double MAX_TILT = 2 * std::numbers::pi / 180;

// So much of the card is in view at rest, and under the pointer.
constexpr double RESTING_HEIGHT = 145;
constexpr double RAISED_HEIGHT = 150;

constexpr double TRAVEL_SECONDS = 1;
constexpr double HOVER_SECONDS = 0.4;

} // namespace

std::shared_ptr<LongestWordItem> LongestWordItem::create(std::shared_ptr<const Bitmap> snapshot, std::string word)
{
    auto card = std::make_shared<LongestWordItem>(std::move(snapshot), std::move(word));
    // Called from here and not from the constructor, because keepAlive needs the shared pointer to
    // exist.
    card->show();
    return card;
}

LongestWordItem::LongestWordItem(std::shared_ptr<const Bitmap> snapshot, std::string word)
    : snapshot_(std::move(snapshot)), word_(std::move(word)), content_(vec::Clip::create("mcBiggestWordPicture"))
{
}

void LongestWordItem::show()
{
    keepAlive();
    const auto photo = vec::Picture::create(snapshot_);
    photo->setWidth(PHOTO_WIDTH);
    photo->setHeight(PHOTO_HEIGHT);
    content_->clip("$photo")->addChild(photo);
    content_->text("$text")->setText(text::toLower(LanguageData::localize(LanguageKey::SHARE)));
    content_->text("$text")->setVisible(false);

    // Positions count from the stage's top, so subtracting 145 leaves that much of the card above
    // the bottom edge.
    content_->setPosition(StageUtil::getCenterX(*content_), StageUtil::STAGE_HEIGHT - RESTING_HEIGHT);
    // Spreads a random number from 0 to 1 evenly to both sides: 0 tilts by -2 degrees, 0.5 not at
    // all, 0.75 by 1 degree.
    content_->setRotation((2 * Random::shared().real() - 1) * MAX_TILT);
    content_->setName("longest_word");
    content_->setButton(true);
    content_->clicked.add({this, &LongestWordItem::onClick});
    content_->pointerOver.add({this, [this] { setRaised(true); }});
    content_->pointerOut.add({this, [this] { setRaised(false); }});
    StageUtil::STAGE->addChild(content_);
    // The tween starts below the edge and transparent, and ends at the values the card has now, so
    // the position must be set before it.
    Tween::from(this, content_, TRAVEL_SECONDS).y(StageUtil::STAGE_HEIGHT).alpha(0).ease(ease::quintInOut);
}

void LongestWordItem::setRaised(bool isRaised)
{
    content_->text("$text")->setVisible(isRaised);
    // The first hover also straightens the card, and the tilt doesn't come back when the pointer
    // leaves.
    Tween::to(this, content_, HOVER_SECONDS)
        .y(StageUtil::STAGE_HEIGHT - (isRaised ? RAISED_HEIGHT : RESTING_HEIGHT))
        .rotation(0)
        .ease(ease::quintOut);
}

void LongestWordItem::onClick()
{
    // The flag is set last, when the other two tests have passed. Set earlier, a click before
    // signing in would block every later one.
    if (!RankingGlobal::hasFacebookData || !FacebookSessionController::getInstance().isSignedIn() ||
        std::exchange(isPosting_, true)) {
        return;
    }
    DataLoaderEvent::raise();
    FacebookRequestController::getInstance().requestPermissions(
        {PHOTO_PERMISSION}, {this, [this](bool isGranted, const std::string&) {
                                 if (isGranted) {
                                     GameRequestController::getInstance().saveToken(
                                         FacebookSessionController::getInstance().getFacebookToken(),
                                         {this, &LongestWordItem::onTokenSaved});
                                 } else {
                                     // Lets the player click again after a refusal, and keeps hide
                                     // from lowering the indicator a second time.
                                     isPosting_ = false;
                                     DataLoaderEvent::lower();
                                 }
                             }});
}

void LongestWordItem::onTokenSaved()
{
    // The reply belongs to the controller, so it still arrives after the card has dropped its own
    // callbacks.
    LongestWordController::getInstance().shareImage(*snapshot_, word_);
    hide();
}

void LongestWordItem::hide()
{
    // A second call would lower the indicator twice and start another way out.
    if (std::exchange(isHidden_, true)) {
        return;
    }
    // Cuts off clicks, hovers and replies still on their way. It must precede the tween below,
    // whose completion is bound to this card too.
    dropCallbacks();
    if (isPosting_) {
        DataLoaderEvent::lower();
    }
    content_->setTouchable(false);
    Tween::to(this, content_, TRAVEL_SECONDS)
        .y(StageUtil::STAGE_HEIGHT)
        .alpha(0)
        .ease(ease::quintInOut)
        .onComplete({this, [this] {
                         content_->removeFromParent();
                         // Has to be the last step: it gives up the card's hold on itself, and the
                         // object may end here.
                         release();
                     }});
}

} // namespace ormelin
