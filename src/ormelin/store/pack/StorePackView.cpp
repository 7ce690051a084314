/*
 * Shows the offer of one pack and sells it. show() fills a clip, opens the window with it, and
 * then adds the buy tap and, for the richer packs, a countdown that closes the store. A tap sends
 * the order through request_, whose answer comes back to onAnswer(), where the pack is granted and
 * its success broadcast. From tap to answer isBuying_ blocks both a second order and the closing
 * of the window.
 */
#include "ormelin/store/pack/StorePackView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/power/PowerNames.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/language/LanguageCaseUtil.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/store/StoreData.h"
#include "ormelin/store/pack/PackGrants.h"
#include "ormelin/store/pack/StoreStarterPackEvent.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"
#include "platform/vector/Clip.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"
#include "velloqengine/utils/NumberUtil.h"

namespace ormelin {

namespace {

constexpr double TIMER_FONT_SIZE = 24;

// A power other than the first two gets the swap title, so a new power in a pack needs a case of
// its own here.
std::string_view titleKeyOf(std::string_view power)
{
    return power == PowerNames::TRICK ? LanguageKey::POWER_TRICK
           : power == PowerNames::BAG ? LanguageKey::POWER_POUCH
                                      : LanguageKey::POWER_SWAP;
}

// The number is padded to two digits, so 2 fills "$icon_02", "$amount_02" and "$description_02".
// The icon's name is also the frame its clip stops at.
void fillItem(vec::Clip& clip, int number, std::string_view icon, std::string_view amount, std::string_view description)
{
    clip.clip(fmt::format("$icon_{:02}", number))->gotoAndStop(icon);
    clip.text(fmt::format("$amount_{:02}", number))->setText(amount);
    clip.text(fmt::format("$description_{:02}", number))->setText(description);
}

} // namespace

// The base is initialised before pack_, so the parameter is still whole when its kind is read, and
// is moved from only afterwards.
StorePackView::StorePackView(Pack pack)
    : StoreWindow(pack.isStarterPack() ? "StoreStarterPackView" : "GenericStorePackView"), pack_(std::move(pack))
{
}

void StorePackView::show()
{
    const auto clip = vec::Clip::create(pack_.isStarterPack() ? "mcStarterPack" : "mcGenericPack");
    clip->text("$title")->setText(LanguageData::localize(pack_.titleKey));
    clip->text("$cost")->setText(pack_.price);
    clip->text("$cost_old")->setText(pack_.formerPrice);
    clip->clip("$buy")->text("$text")->setText(LanguageData::localize(LanguageKey::BUY));
    fillItems(*clip);

    // The texts have to be set before this, as later changes to the clip would not reach the drawn
    // picture.
    open(clip);
    onTap("$buy", {this, &StorePackView::onBuy});
    if (!pack_.isStarterPack()) {
        startCountdown(clip->text("$timer")->bounds());
    }
}

void StorePackView::fillItems(vec::Clip& clip) const
{
    // Gold takes slot 1 and the powers follow from 2, so a pack with three powers needs a clip
    // with four slots.
    int number = 1;
    fillItem(clip, number, "gold", NumberUtil::round(pack_.gold), LanguageData::localize(LanguageKey::BARS));
    for (const auto& [power, count] : pack_.units) {
        fillItem(clip, ++number, power, fmt::format("{}x", count),
                 LanguageCaseUtil::asNoun(LanguageData::localize(titleKeyOf(power))));
    }
}

// The window's picture is drawn once, so the time runs in a text of its own above it.
void StorePackView::startCountdown(const Rect& place)
{
    // Box and font size are scaled by the same factor, which keeps the text in proportion to its
    // place in the clip.
    const Rect box = Matrix::scaling(LevelData::SCALE).apply(place);
    const auto timer =
        gpu::TextField::create(box.width, box.height, "", "PackFont", TIMER_FONT_SIZE * LevelData::SCALE);
    timer->setPosition(box.x, box.y);
    gpuObject->container->addChild(timer);
    PackUtil::countDown(
        this, [timer](const std::string& time) { timer->setText(time); },
        [] { StoreController::getInstance().closeExternal(); });
}

void StorePackView::onBuy()
{
    // The exchange sets the flag and returns its former value, so a second tap before the answer
    // does nothing. The raise() below is matched by the lower() in onAnswer().
    if (!std::exchange(isBuying_, true)) {
        DataLoaderEvent::raise();
        request_.send(pack_.kind, 0, fmt::format("{}_{}", pack_.kind, StoreData::maxLevel),
                      {this, &StorePackView::onAnswer});
    }
}

void StorePackView::onAnswer(bool isBought)
{
    // Cleared before the event goes out, so that a listener to it finds canBeClosed() true.
    isBuying_ = false;
    if (isBought) {
        // Granted before the broadcast, since the event tells its listeners that the pack has been
        // given.
        PackGrants::grant(pack_);
        EventBroadcaster::broadcastEvent(StoreStarterPackEvent(StoreStarterPackEvent::SUCCESS));
    }
    DataLoaderEvent::lower();
}

} // namespace ormelin
