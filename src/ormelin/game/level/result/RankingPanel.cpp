#include "ormelin/game/level/result/RankingPanel.h"

#include "ormelin/display/WindowAnimationUtil.h"
#include "ormelin/gpu/ImageObject.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/ranking/RankingView.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"

namespace ormelin {

RankingPanel::RankingPanel(bool isBoss, double scale)
    : clip(vec::Clip::create(CLIP)), container(gpu::Sprite::create()), scale_(scale)
{
    clip->clip("$ranking_bg")->gotoAndStop(isBoss ? 2 : 1);
    clip->text("$title")->setText(LanguageData::localize(LanguageKey::RANKING_TITLE));
    clip->text("$loading")->setText(LanguageData::localize(LanguageKey::LOADING) + "...");
    clip->text("$loading")->setVisible(RankingGlobal::hasFacebookData);
    clip->setScale(scale);
    // The container itself is not scaled, so its place is scaled here; the clip carries its own
    // scale.
    container->setPosition(PLACE * scale);
    container->setVisible(false);
}

void RankingPanel::showPicture(ImagePtr picture)
{
    DestroyUtil::remove(picture_);
    DestroyUtil::destroy(drawn_);
    picture_ = std::move(picture);
    // Index 0 keeps the picture beneath whatever else the container holds.
    container->addChildAt(picture_, 0);
}

void RankingPanel::redraw(bool isLoadingVisible, bool forceFriendsContainer)
{
    // Before the clip changes under it.
    DestroyUtil::destroy(drawing_);
    // When a connect button is due and nothing is forced, title, friends' area and loading text
    // are all hidden, even if isLoadingVisible is true.
    const bool showsFriends = forceFriendsContainer || !RankingView::shouldCreateFacebookConnectButton();
    clip->child("$loading")->setVisible(isLoadingVisible && showsFriends);
    clip->child("$friendsContainer")->setVisible(showsFriends);
    clip->child("$title")->setVisible(showsFriends);
    drawing_ = ImageObject::createInParts(*clip, scale_, {this, &RankingPanel::onDrawn});
    // The image may be complete as soon as it is created. It is then shown at once, without
    // waiting for a later frame.
    if (drawing_->isDrawn()) {
        onDrawn();
    }
}

void RankingPanel::onDrawn()
{
    DestroyUtil::remove(picture_);
    DestroyUtil::destroy(drawn_);
    // The exchange empties drawing_, so the next redraw() cannot destroy the image that is now on
    // show.
    drawn_ = std::exchange(drawing_, nullptr);
    drawn_->show(container);
    drawn_->refreshIndex(0);
}

void RankingPanel::drop()
{
    SoundController::getInstance().playSoundFX("sRankingAnim");
    container->setVisible(true);
    // Part of its window, which takes no touch before it has come to rest.
    container->setTouchable(false);
    // The current place is where the board comes to rest, and it starts one height above. At y 491
    // with a height of 300 it starts from 191. Touch returns only when the tween completes.
    Tween::from(this, container, WindowAnimationUtil::SHOW_SECONDS)
        .y(container->y() - container->height())
        .ease(ease::elasticOut(1))
        .onComplete({this, [this] { container->setTouchable(true); }});
}

void RankingPanel::rise()
{
    SoundController::getInstance().playSoundFX("sRankingAnim");
    // Only y changes: the container stays visible and in its parent.
    Tween::to(this, container, WindowAnimationUtil::HIDE_SECONDS)
        .y(container->y() - container->height())
        .ease(ease::quintOut);
}

} // namespace ormelin
