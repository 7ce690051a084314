/*
 * Draws one numbered tile for a gold package and turns a tap on it into a purchase request. The
 * constructor fills the vector clip at once, while the GPU object is made only in dropIn(), after
 * the delay that createGpu() sets. The number picks the icon's frame, the badge, the delay and the
 * button's name. No gold moves here: onBuy() only broadcasts an event.
 */
#include "ormelin/store/StoreItemView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/gpu/ButtonObject.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/store/StoreCurrencyUtil.h"
#include "ormelin/store/StoreData.h"
#include "ormelin/transaction/TransactionEvent.h"
#include "ormelin/transaction/TransactionOptionsModel.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/core/Text.h"
#include "platform/gpu/Button.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/utils/NumberUtil.h"

namespace ormelin {

namespace {

constexpr int POPULAR_TILE = 3;
constexpr int BEST_VALUE_TILE = 6;
constexpr double DROP_SECONDS = 0.6;
constexpr double DROP_STAGGER = 0.1;

void showBadge(vec::Clip& badge, bool isShown, std::string_view key)
{
    badge.setVisible(isShown);
    badge.gotoAndStop(LanguageData::LANGUAGE == "pt" ? 1 : 2);
    // The first line break of the text becomes a space, which suits the badge's single line.
    badge.text("$text")->setHtmlText(text::replaceFirst(LanguageData::localize(key), "<br>", " "));
}

} // namespace

StoreItemView::StoreItemView(const TransactionOptionModel& package, int number)
    : number_(number), amountInt_(package.quantity), clip_(vec::Clip::create("mcStoreItem"))
{
    clip_->clip("$icon")->gotoAndStop(number);
    clip_->text("$amount")->setText(NumberUtil::round(package.amount()));
    clip_->clip("$buy")->text("$text")->setText(StoreCurrencyUtil::format(package));
    showBadge(*clip_->clip("$popular"), number == POPULAR_TILE, LanguageKey::MORE_POPULAR);
    showBadge(*clip_->clip("$best_value"), number == BEST_VALUE_TILE, LanguageKey::BEST_VALUE);
}

// Each tile is rasterised only when its turn comes, so that no frame has to draw all six.
void StoreItemView::createGpu(gpu::Sprite& parent, Point place)
{
    // Tile 1 waits 0.1 seconds and tile 6 waits 0.6. The callback holds the parent by a shared
    // pointer, so the sprite still exists when the turn comes.
    delayedCall(DROP_STAGGER * number_, {this, [this, tiles = sharedFrom(&parent), place] { dropIn(*tiles, place); }});
}

void StoreItemView::dropIn(gpu::Sprite& parent, Point place)
{
    gpuObject_ = GpuObject::create(clip_, LevelData::SCALE);
    gpuObject_->addEventToButton("$buy", {this, &StoreItemView::onBuy});
    gpuObject_->getButton("$buy")->button->setButtonName(fmt::format("buy_{}", number_));
    gpuObject_->updateButtonsIndex();

    const SpritePtr& tile = gpuObject_->container;
    tile->setPosition(place);
    parent.addChild(tile);
    // from() is given the starting values and ends at those the sprite has now, so the tile must
    // already stand at its place. It begins transparent, one tile height higher.
    Tween::from(this, tile, DROP_SECONDS).alpha(0).y(place.y - tile->height()).ease(ease::bounceOut);
}

void StoreItemView::destroy()
{
    ItemView::destroy();
    DestroyUtil::destroy(gpuObject_);
}

void StoreItemView::onBuy() const
{
    // The type is read at the tap, since StoreController may set it after the tile was built. The
    // request carries the package's plain quantity, not the amount written on the tile.
    TransactionEvent request(TransactionEvent::REQUEST, StoreData::transactionType, amountInt_);
    request.isFromTile = true;
    EventBroadcaster::broadcastEvent(request);
}

} // namespace ormelin
