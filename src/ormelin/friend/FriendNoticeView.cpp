/*
 * Shows a notice over a darkened stage, in a success or an error form, and slides it in and out.
 * The object is made without an outside owner: show() makes it hold itself, hide() starts the way
 * out, and destroy() clears the stage and ends the hold.
 */
#include "ormelin/friend/FriendNoticeView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/display/ClassicButton.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"
#include "velloqengine/utils/GraphicsUtil.h"

namespace ormelin {

namespace {

constexpr double DARKNESS = 0.6;
constexpr double MOVE_SECONDS = 0.4;

} // namespace

void FriendNoticeView::showConfirmation()
{
    std::make_shared<FriendNoticeView>()->show({LanguageData::localize(LanguageKey::REQUEST_SENT),
                                                LanguageData::localize(LanguageKey::WE_SENT_YOUR_REQUEST),
                                                LanguageData::localize(LanguageKey::ASK_FRIENDS_FOR_HELP)},
                                               true);
}

void FriendNoticeView::showError()
{
    std::make_shared<FriendNoticeView>()->show({LanguageData::localize(LanguageKey::REQUEST_NOT_SENT),
                                                LanguageData::localize(LanguageKey::NO_FRIEND_SELECTED),
                                                LanguageData::localize(LanguageKey::DONT_FORGET_SEND_REQUEST)},
                                               false);
}

void FriendNoticeView::show(const Texts& texts, bool isSuccess)
{
    // The caller's pointer is a temporary that ends with its statement, so without this the notice
    // would be gone as soon as show() returned.
    keepAlive();
    content_ = vec::Clip::create("mcFriendSent");
    content_->setName(isSuccess ? "FriendConfirmationView" : "FriendErrorView");
    content_->clip("$picture")->gotoAndStop(isSuccess ? "sent" : "error");
    content_->text("$title")->setText(texts.title);
    content_->text("$description")->setHtmlText(texts.description);
    content_->text("$description2")->setHtmlText(texts.advice);
    content_->setScale(LevelData::SCALE);
    StageUtil::centerXY(*content_);

    overlay_ = GraphicsUtil::getRectangle(0x000000, DARKNESS, StageUtil::STAGE_WIDTH, StageUtil::STAGE_HEIGHT);
    // The overlay goes in first, so that it lies beneath the notice.
    StageUtil::STAGE->addChild(overlay_);
    StageUtil::STAGE->addChild(content_);
    closeButton_ = std::make_shared<ClassicButton>(content_->clip("$close"), Callback<>{this, &FriendNoticeView::hide},
                                                   Callback<>{}, isSuccess);

    Tween::from(this, overlay_, MOVE_SECONDS).alpha(0);
    // The tween starts beyond the left edge and ends at the x that centerXY() has set, so the
    // centring must come before it.
    Tween::from(this, content_, MOVE_SECONDS).x(-content_->width()).ease(ease::quintOut);
}

void FriendNoticeView::hide()
{
    // Goes first, so that another tap during the slide cannot start hide() again.
    DestroyUtil::destroy(closeButton_);
    Tween::to(this, overlay_, MOVE_SECONDS).alpha(0);
    // Leaves downwards. Both tweens last equally long, so the end of this one can clear the
    // overlay too.
    Tween::to(this, content_, MOVE_SECONDS)
        .y(StageUtil::STAGE_HEIGHT)
        .alpha(0)
        .ease(ease::quintOut)
        .onComplete({this, &FriendNoticeView::destroy});
}

void FriendNoticeView::destroy()
{
    dropCallbacks();
    DestroyUtil::remove(overlay_);
    DestroyUtil::remove(content_);
    // Stays last, as it may drop the last reference to this object.
    release();
}

} // namespace ormelin
