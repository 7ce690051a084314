/*
 * Shows one gold package, picked at random from two, beside a higher former price worked out from
 * its own. The buy button only broadcasts a request for that many bars; the payment is left to the
 * transaction flow.
 */
#include "ormelin/store/StorePromotionView.h"

#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/store/StoreCurrencyUtil.h"
#include "ormelin/transaction/Transaction.h"
#include "ormelin/transaction/TransactionController.h"
#include "ormelin/transaction/TransactionEvent.h"
#include "platform/core/Random.h"
#include "platform/vector/Clip.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/utils/NumberUtil.h"

namespace ormelin {

namespace {

// The packages that may be on offer, by their place in the catalogue.
constexpr std::array PROMOTED{1, 2};
// A package of this many bars or more gets the icon's first frame, a smaller one the second.
constexpr int BIG_HEAP_FROM = 10'000;

} // namespace

void StorePromotionView::show()
{
    // Places count from 0, so the choice is between the second and the third package, and the
    // catalogue needs at least three.
    const auto& package =
        TransactionController::getInstance().loadStoreData().vCurrencyOptions.at(Random::shared().pick(PROMOTED));
    // Adding the whole part and one more about doubles the price and keeps its cents: 4.99 becomes
    // 4.99 + 4 + 1 = 9.99.
    const double formerPrice = package.price + toInt(package.price) + 1;

    const auto clip = vec::Clip::create("mcStorePromotion");
    clip->text("$title")->setText(LanguageData::localize(LanguageKey::PROMOTION));
    clip->text("$gold")->setHtmlText(LanguageData::localize(LanguageKey::GOLDEN_BARS_ORM));
    clip->text("$amount")->setText(NumberUtil::round(package.amount()));
    clip->clip("$icon")->gotoAndStop(package.quantity >= BIG_HEAP_FROM ? 1 : 2);
    clip->text("$cost")->setText(StoreCurrencyUtil::format(package));
    clip->text("$cost_old")->setText(StoreCurrencyUtil::format(formerPrice));
    clip->clip("$buy")->text("$text")->setText(LanguageData::localize(LanguageKey::BUY));

    // The transaction flow closes the store once the gold is credited.
    open(clip);
    onTap("$buy",
          {this, [bars = package.quantity] {
               EventBroadcaster::broadcastEvent(TransactionEvent(TransactionEvent::REQUEST, Transaction::COINS, bars));
           }});
}

} // namespace ormelin
