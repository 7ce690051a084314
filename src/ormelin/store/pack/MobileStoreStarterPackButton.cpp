/*
 * Puts the current pack's button under the top bar and opens the store on that pack when it is
 * tapped. The constructor does the whole set-up: it draws the button, listens for the purchase and
 * for a change of language, may open the offer unasked, and starts the countdown of a pack that
 * has one. button_ also serves as the sign of life: destroy() empties it, after which relabel(),
 * show() and hide() do nothing.
 */
#include "ormelin/store/pack/MobileStoreStarterPackButton.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/event/chest/ChestEventController.h"
#include "ormelin/game/power/PowersController.h"
#include "ormelin/gpu/ButtonUtil.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/TextureUtil.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageEvent.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/store/StoreData.h"
#include "ormelin/store/pack/PackUtil.h"
#include "ormelin/store/pack/StoreStarterPackEvent.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

using PackButton = MobileStoreStarterPackButton;

constexpr double OPEN_DELAY = 0.1;

} // namespace

MobileStoreStarterPackButton::MobileStoreStarterPackButton()
{
    const Pack pack = PackUtil::currentPack();
    // The kind doubles as the key of the label's text, which is why relabel() needs it again.
    kind_ = pack.kind;
    content_ = vec::Clip::create(pack.buttonClip);
    content_->text("$text")->setHtmlText(LanguageData::localize(kind_));
    button_ =
        ButtonUtil::getButton(*content_, LevelData::SCALE, "pack",
                              {this, [this] {
                                   onClick();
                                   GameAnalyticsController::getInstance().trackDesignEvent("StarterPackWindow:Buy");
                               }});
    button_->setY(UserInterfaceController::getInstance().barHeight());
    GpuGlobal::FRONT->addChild(button_);
    EventBroadcaster::addEventListener(StoreStarterPackEvent::SUCCESS, {this, &PackButton::destroy});
    EventBroadcaster::addEventListener(LanguageEvent::CHANGE_LANGUAGE, {this, &PackButton::relabel});

    const UserDataModel& profile = UserDataController::profile();
    // The flag comes last because && stops at the first false condition: it is used up only when
    // the offer really opens. A player with no wins, or with a chest waiting, leaves it unset for
    // a later button in the same run.
    if (profile.wins > 0 && !ChestEventController::getInstance().hasChest(profile.maxLevel(), profile.prevLevel()) &&
        !std::exchange(StoreData::openStarterPack, true)) {
        delayedCall(OPEN_DELAY, {this, &PackButton::onClick});
    }
    if (!pack.isStarterPack()) {
        // The button shows a rasterised copy of content_, so a new text is seen only once the
        // textures are made again.
        const auto showTime = [this](const std::string& time) {
            content_->text("$timer")->setText(time);
            button_->setTextures(TextureUtil::getTextureWithScale(*content_, LevelData::SCALE));
        };
        // When the time is up, the button removes itself.
        PackUtil::countDown(this, showTime, [this] { destroy(); });
    }
}

void MobileStoreStarterPackButton::relabel()
{
    if (button_) {
        content_->text("$text")->setHtmlText(LanguageData::localize(kind_));
        button_->setTextures(TextureUtil::getTextureWithScale(*content_, LevelData::SCALE));
    }
}

void MobileStoreStarterPackButton::show()
{
    // Only a change from hidden to visible is tracked, so repeated calls do not inflate the count.
    if (button_ && !button_->visible()) {
        button_->setVisible(true);
        GameAnalyticsController::getInstance().trackDesignEvent("StarterPackWindow:Show");
    }
}

void MobileStoreStarterPackButton::hide()
{
    if (button_) {
        button_->setVisible(false);
    }
}

void MobileStoreStarterPackButton::destroy()
{
    // Callbacks are dropped first, so that none runs for a button that is gone. Moving button_ out
    // makes a second call harmless.
    dropCallbacks();
    if (const auto button = std::move(button_)) {
        button->dispose();
    }
}

void MobileStoreStarterPackButton::onClick()
{
    // StoreWindow::open() locks the map too, but perhaps only after a wait for the server; this
    // covers the time until then.
    MobileMapScreen::disable();
    // Must be set before loadAndShow(), which may build the window within the call.
    // StoreController::hide() clears it.
    StoreData::IS_STARTER_PACK = true;
    // The powers that the pack holds are then in the inventory, at their starting units, to be added to.
    PowersController::getInstance().setPowers();
    // StoreController::hide() brings the bar back when the store closes.
    UserInterfaceController::getInstance().hide();
    StoreController::getInstance().loadAndShow();
}

} // namespace ormelin
