/*
 * Sends a friend a life, or an invitation if the friend does not play yet, when its heart is
 * tapped. The model decides at the start whether the heart is active, and the art's frame follows
 * isActive_ from then on. A tap spends the heart, sends, marks the model, broadcasts the gift and
 * then calls the owner back.
 */
#include "ormelin/heart/HeartObject.h"

#include "ormelin/data/Gift.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/gift/GiftEvent.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/mobile/facebook/FacebookRequestController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "platform/vector/Clip.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

constexpr int ACTIVE_FRAME = 1;
constexpr int SPENT_FRAME = 2;

std::string_view giftMessage()
{
    if (LanguageData::LANGUAGE == "pt") {
        return "Enviei uma vida para você!";
    }
    return LanguageData::LANGUAGE == "es" ? "Envié una vida para ti" : "I sent you a heart!";
}

} // namespace

HeartObject::HeartObject(ClipPtr content, FriendPtr model, Callback<> callback)
    : content_(std::move(content)), model_(std::move(model)), callback_(std::move(callback))
{
    // Friends who do not play are judged by whether an invitation has gone out, the others by
    // canSendHeart().
    if (model_->nonPlayer ? !model_->nonPlayerInviteSent : model_->canSendHeart()) {
        highlight();
    } else {
        lowlight();
    }
}

void HeartObject::highlight()
{
    isActive_ = true;
    content_->gotoAndStop(ACTIVE_FRAME);
}

void HeartObject::lowlight()
{
    isActive_ = false;
    content_->gotoAndStop(SPENT_FRAME);
}

void HeartObject::onClick()
{
    if (!isActive_) {
        return;
    }
    // Those who hear of the gift may drop this heart.
    const Callback<> callback = callback_;
    // The heart is spent before anything is sent, so a tap that arrives during the broadcast is
    // ignored.
    lowlight();
    if (model_->nonPlayer) {
        sendInvite();
    } else {
        sendLife();
    }
    markAsSent();
    callback();
}

void HeartObject::markAsSent()
{
    // The model is marked before the broadcast, so listeners find it up to date. The art is not
    // touched here.
    model_->markHeartAsSent();
    EventBroadcaster::broadcastEvent(GiftEvent(GiftEvent::HEART_GIFT_SENT, Gift::HEART, model_->facebookId));
}

void HeartObject::sendInvite()
{
    model_->nonPlayerInviteSent = true;
    FacebookRequestController::getInstance().sendInvite(UserDataController::profile().name, {model_->facebookId});
}

void HeartObject::sendLife()
{
    // The gift is entered even without Facebook data, when no request goes out. Its date is the
    // start of the session, not the moment of the tap.
    model_->giftsModel.addGiftEntry({.type = std::string(Gift::HEART),
                                     .facebookID = model_->facebookId,
                                     .date = UserDataController::profile().sessionStartedAt});
    if (RankingGlobal::hasFacebookData) {
        FacebookRequestController::getInstance().sendGift(Gift::HEART, {model_->facebookId}, giftMessage());
    }
}

} // namespace ormelin
