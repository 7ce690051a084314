/*
 * Builds the map's sprite and camera, turns touches into movement of that sprite and holds it
 * within the screen's bounds. A touch passes through onTouch to follow, which moves the sprite
 * under the finger, clamps it with checkPosition and, at an edge, has SectionController load a
 * further section. The camera moves the same sprite and calls checkPosition too, so drags and
 * glides obey one set of bounds. The static enable and disable lock and unlock input without an
 * instance, so they look up the top bar and the screen on each call and try again later while
 * there is no top bar.
 */
#include "ormelin/map/MobileMapScreen.h"

#include "ormelin/config/FeatureUtil.h"
#include "ormelin/data/Screen.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/result/LevelResultController.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/TextureUtil.h"
#include "ormelin/map/MapController.h"
#include "ormelin/map/camera/MobileMapCamera.h"
#include "ormelin/map/section/SectionController.h"
#include "ormelin/map/section/SectionsView.h"
#include "ormelin/mobile/persist/LocalData.h"
#include "ormelin/reward/OwedPrizes.h"
#include "ormelin/store/pack/MobileStoreStarterPackButton.h"
#include "ormelin/store/pack/PackGrants.h"
#include "ormelin/transaction/OwedPurchases.h"
#include "ormelin/ui/MobileUserInterfaceView.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Engine.h"
#include "platform/services/AddressOpener.h"
#include "platform/services/Services.h"
#include "platform/storage/BuildSettings.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "velloqengine/core/ScreenManager.h"

#include <cmath>

namespace ormelin {

namespace {

constexpr int FIRST_CROSS_PROMOTION_LEVEL = 11;
constexpr int FIRST_STARTER_PACK_LEVEL = 16;
constexpr double LAYOUT_WIDTH = 480;
constexpr std::string_view CROSS_PROMOTION_QUERY = "?pid=Ormelin&c=cross_map";

constexpr double DRAG_END_DELAY = 0.1;
constexpr double TOP_BAR_RETRY = 0.1;

void openSiblingGame()
{
    if (AddressOpener* opener = deviceServices().addressOpener) {
        opener->open(BuildSettings::current().siblingGameUrl + std::string(CROSS_PROMOTION_QUERY));
    }
}

// Any one of these three windows makes enable() stop before it brings back the map's listener and
// the buttons.
bool isLevelWindowOpen()
{
    const LevelResultController& result = LevelResultController::getInstance();
    return LevelController::getInstance().detail || result.view || result.continueView;
}

// Hiding works unconditionally, while showing also needs the top bar to offer the settings.
void showSettingsButtons(MobileUserInterfaceView& topBar, bool isShown)
{
    const bool isOffered = isShown && topBar.isSettingsOffered();
    topBar.mobileSettingsButton->setVisible(isOffered);
    topBar.mobileSettingsSelectButton->setVisible(isOffered);
}

} // namespace

void MobileMapScreen::build()
{
    sprite = gpu::Sprite::create();
    crossPromotion_ = gpu::Sprite::create();
    GpuGlobal::CONTAINER->addChild(sprite);
    // A sibling added after the map, not a child of it: the offer is drawn above the map and stays
    // in place while the map is dragged.
    GpuGlobal::CONTAINER->addChild(crossPromotion_);
    camera = std::make_shared<MobileMapCamera>(sprite, Callback<>{this, &MobileMapScreen::checkPosition});
}

void MobileMapScreen::show(const ContainerPtr& /*parent*/)
{
    createStarterPack();
    transitionInComplete();
    addEvents();
    createCrossPromotion();
}

void MobileMapScreen::hide()
{
    transitionOutComplete();
    gpu::Engine::start();
    removeEvents();
}

void MobileMapScreen::destroy()
{
    DestroyUtil::destroy(camera);
    DestroyUtil::remove(sprite);
    DestroyUtil::remove(crossPromotion_);
}

void MobileMapScreen::createStarterPack()
{
    // These three run on each show, whether or not a button is made below.
    PackGrants::grantCutShort();
    OwedPurchases::grant();
    OwedPrizes::creditEarlier();
    const UserDataModel& profile = UserDataController::profile();
    // The null check matters on later visits, as neither hide nor destroy resets the button. A
    // player at level 15 gets none; at 16 one is made, unless they have paid or Facebook is still
    // loading.
    if (!starterPack && profile.maxLevel() >= FIRST_STARTER_PACK_LEVEL && !profile.isPayingUser() &&
        !LocalData::loadingFacebook) {
        starterPack = std::make_shared<MobileStoreStarterPackButton>();
    }
}

void MobileMapScreen::createCrossPromotion()
{
    if (UserDataController::profile().maxLevel() < FIRST_CROSS_PROMOTION_LEVEL ||
        !FeatureUtil::isFeatureActive(FeatureUtil::CROSSPROMOTION)) {
        return;
    }
    // Pixels for one unit of a layout 480 wide: a stage of 960 gives 2.
    const double scale = StageUtil::STAGE_WIDTH / LAYOUT_WIDTH;
    const auto art = vec::Clip::create("mcCrossTAV");
    const auto texture = TextureUtil::getTextureAndApplyScale(*art, scale);
    const auto button = gpu::Button::create(texture, texture);
    button->setButtonName("cross_promotion");
    // The added scale sets the button one layout unit further right and down than its size alone
    // would.
    button->setPosition(StageUtil::STAGE_WIDTH - art->width() + scale, StageUtil::STAGE_HEIGHT - art->height() + scale);
    button->triggered.add({this, &openSiblingGame});
    crossPromotion_->addChild(button);
}

void MobileMapScreen::addEvents()
{
    if (sprite) {
        sprite->touched.add({this, &MobileMapScreen::onTouch});
    }
}

void MobileMapScreen::removeEvents()
{
    if (sprite) {
        sprite->touched.remove({this, &MobileMapScreen::onTouch});
    }
}

void MobileMapScreen::onTouch(const gpu::Touch& touch)
{
    switch (touch.phase) {
    case gpu::TouchPhase::began:
        // A glide still running would go on setting the position against the finger.
        camera->stop();
        // Kept in the map's own space, so the point stays with the same spot of the art while the
        // map moves.
        grab_ = touch.locationIn(*sprite);
        travelled_ = {};
        break;
    case gpu::TouchPhase::moved:
        follow(touch);
        break;
    case gpu::TouchPhase::ended:
        // The drag flag outlasts the finger a little, so what happens on the release can still
        // tell a drag from a tap.
        delayedCall(DRAG_END_DELAY, {this, [] { setMoving(false); }});
        break;
    case gpu::TouchPhase::hover:
        break;
    }
}

void MobileMapScreen::follow(const gpu::Touch& touch)
{
    // Tested before this move is added, so a touch counts as a drag from the move after the one
    // that covers the distance.
    if (hasTravelledFar()) {
        setMoving(true);
    }
    // The distance between the finger and the point it took hold of. With 100 held and the finger
    // now over 130, the step is 30; once the map has moved 30 to the right, the finger is over 100
    // again, so grab_ needs no update.
    const Point step = touch.locationIn(*sprite) - grab_;
    sprite->setPosition(sprite->position() + step);
    // Sums whole pixels without their sign, so going back and forth adds up: steps of 3.7 and -3.7
    // make 6, and a step of 0.8 adds nothing.
    travelled_ = travelled_ + Point{std::abs(std::trunc(step.x)), std::abs(std::trunc(step.y))};
    checkPosition();
    // At an edge the clamp has held the map back from the finger. Taking hold anew there lets the
    // map follow as soon as the finger turns round, without first covering the overshoot again.
    if (loadBeyondEdge()) {
        grab_ = touch.locationIn(*sprite);
    }
}

void MobileMapScreen::setMoving(bool moving)
{
    isMoving = moving;
    if (const auto& sections = SectionController::getInstance().view) {
        sections->setDragged(moving);
    }
}

// A touch becomes a drag once it has covered the size of a level button.
bool MobileMapScreen::hasTravelledFar() const
{
    // Without a sections view or a button to measure, no touch counts as a drag.
    const auto& sections = SectionController::getInstance().view;
    const int current = toInt(MapController::getInstance().model->currentSectionID());
    const std::optional<Rect> button = sections ? sections->firstButtonBounds(current) : std::nullopt;
    return button && (travelled_.x >= button->width || travelled_.y >= button->height);
}

// False when the map is at neither its lower nor its upper edge.
bool MobileMapScreen::loadBeyondEdge()
{
    SectionController& sections = SectionController::getInstance();
    if (!sections.view) {
        return false;
    }
    // Relies on checkPosition having just clamped y, so that reaching an edge means lying exactly
    // on it. The result tells only that the map is at an edge, even where no further section
    // exists. A map at both edges at once asks for the section below.
    if (sprite->y() <= 0) {
        sections.loadSectionBelow();
        return true;
    }
    if (sprite->y() >= -sprite->localBounds().y) {
        sections.loadSectionAbove();
        return true;
    }
    return false;
}

void MobileMapScreen::checkPosition()
{
    if (!sprite) {
        return;
    }
    const Rect covered = sprite->localBounds();
    // Sections stack upwards, so the map's top is negative in its own space. With a stage 480 wide
    // and a map reaching from x 0 to 760 and up to y -3000, x stays within -280 to 0 and y within
    // 0 to 3000.
    sprite->setPosition(std::max(std::min(sprite->x(), 0.0), StageUtil::STAGE_WIDTH - covered.right()),
                        std::min(std::max(sprite->y(), 0.0), -covered.y));
}

void MobileMapScreen::disable()
{
    // Set before the top bar is looked for, so that readers of the flag see the lock at once even
    // if the rest has to be tried again.
    isEnable = false;
    const auto topBar = UserInterfaceController::getInstance().view;
    if (!topBar) {
        delayedCall(TOP_BAR_RETRY, {programOwner(), &MobileMapScreen::disable});
        return;
    }

    GpuGlobal::CONTAINER->setTouchable(false);
    if (const auto& screen = MapController::getInstance().screen; screen && screen->starterPack) {
        screen->starterPack->hide();
    }
    showSettingsButtons(*topBar, false);
    if (topBar->mobileInboxButton) {
        topBar->mobileInboxButton->setVisible(false);
    }
    // On the game screen the settings are left as they are.
    if (ScreenManager::getInstance().getCurrentScreenId() != Screen::GAME) {
        topBar->hideSettings();
    }
}

void MobileMapScreen::enable()
{
    isEnable = true;
    gpu::Engine::start();
    // Touch comes back to the layers even while a level window is open; only what follows the next
    // check is held back.
    for (const SpritePtr& layer : {GpuGlobal::GAME, GpuGlobal::CONTAINER, GpuGlobal::FRONT}) {
        layer->setTouchable(true);
    }
    if (isLevelWindowOpen()) {
        return;
    }
    const auto topBar = UserInterfaceController::getInstance().view;
    if (!topBar) {
        delayedCall(TOP_BAR_RETRY, {programOwner(), &MobileMapScreen::enable});
        return;
    }

    const auto screen = MapController::getInstance().screen;
    if (screen) {
        screen->addEvents();
    }
    showSettingsButtons(*topBar, true);
    // This part is for the map alone, as enable() also serves the game screen.
    if (ScreenManager::getInstance().getCurrentScreenId() == Screen::MAP) {
        topBar->checkInbox();
        if (screen && screen->starterPack) {
            screen->starterPack->show();
        }
    }
}

} // namespace ormelin
