/*
 * Draws a friend's picture from a vector clip and shows the resulting texture on a button in the
 * section. A heart given by a tap here and one reported by a broadcast end in the same step, which
 * drops the heart object and draws the picture again. The button holds a finished texture, so a
 * change to the clip needs a redraw to reach the screen.
 */
#include "ormelin/map/section/level/MobileLevelFriendPicView.h"

#include "ormelin/friend/FriendModel.h"
#include "ormelin/gift/GiftEvent.h"
#include "ormelin/heart/MobileHeartObject.h"
#include "ormelin/share/ShareController.h"
#include "platform/gpu/Button.h"
#include "platform/vector/Clip.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

constexpr int HEART_SENT_FRAME = 2;

} // namespace

std::shared_ptr<MobileLevelFriendPicView> MobileLevelFriendPicView::create(gpu::Sprite& section,
                                                                           const std::shared_ptr<FriendModel>& model,
                                                                           Point location, bool isStacked)
{
    auto view = std::make_shared<MobileLevelFriendPicView>(model, isStacked);
    view->button_->setPosition(location);
    section.addChild(view->button_);
    view->createHeart();
    view->loadPhoto(model->pic);
    return view;
}

MobileLevelFriendPicView::MobileLevelFriendPicView(std::shared_ptr<FriendModel> model, bool isStacked)
    : BasicLevelPic("mcLevelButtonFriend"), model_(std::move(model))
{
    content->clip("$shadow")->setVisible(isStacked);
    content->clip("$heart")->setVisible(model_->canSendHeart());
    const auto texture = drawArt();
    button_ = gpu::Button::create(texture, texture);
    button_->setButtonName("friend_" + model_->facebookId);
    EventBroadcaster::addEventListener(GiftEvent::HEART_GIFT_SENT, {this, &MobileLevelFriendPicView::onHeartGiftSent});
}

void MobileLevelFriendPicView::redraw()
{
    const auto texture = drawArt();
    button_->setTextures(texture, texture);
}

void MobileLevelFriendPicView::createHeart()
{
    // When no heart can be sent, heart_ stays null and the button has no heart object behind it.
    if (model_->canSendHeart()) {
        const Callback<> onSent{this, [this] {
                                    showHeartSent();
                                    ShareController::getInstance().autoShareHeartGiven(model_->name);
                                }};
        heart_ = std::make_shared<MobileHeartObject>(*button_, content, model_, onSent);
    }
}

void MobileLevelFriendPicView::onHeartGiftSent(const GiftEvent& event)
{
    // The event names one recipient, but other friends' pictures listen too, so the id decides
    // whose heart is spent.
    if (event.facebookIdTo == model_->facebookId) {
        showHeartSent();
    }
}

void MobileLevelFriendPicView::showHeartSent()
{
    // One gift may lead here twice, by callback and by broadcast; the second pass finds no heart
    // and sets the same frame again.
    heart_.reset();
    content->gotoAndStop(HEART_SENT_FRAME);
    content->clip("$heart")->setVisible(false);
    redraw();
}

void MobileLevelFriendPicView::destroy()
{
    // Callbacks go first, so that a later gift event does not set textures on a disposed button.
    dropCallbacks();
    heart_.reset();
    button_->dispose();
}

} // namespace ormelin
