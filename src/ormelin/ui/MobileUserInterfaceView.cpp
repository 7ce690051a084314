/*
 * Puts the top bar together and swaps its buttons as panels open and close. The numbers of the
 * lives and gold groups are run by heartObject and coinObject. The corner buttons are added to the
 * front layer and not to the bar, so they stay when the bar slides away or is removed. Which
 * settings button is on the layer is itself the record of whether the panel is open, so taking one
 * off and putting the other on belong together. The inbox button is made anew by checkInbox(),
 * which asks again and again until the inbox has a model.
 */
#include "ormelin/ui/MobileUserInterfaceView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/Screen.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/power/MobilePowersView.h"
#include "ormelin/game/power/PowersController.h"
#include "ormelin/game/tutorial/ITutorialLevel.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "ormelin/gpu/ButtonUtil.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/ImageUtil.h"
#include "ormelin/heart/HeartEvent.h"
#include "ormelin/heart/HeartsOverController.h"
#include "ormelin/inbox/InboxController.h"
#include "ormelin/inbox/InboxEvent.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/mobile/MobileButtonEvent.h"
#include "ormelin/mobile/facebook/FacebookSessionController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/ui/MobileUserInterfaceSettingsView.h"
#include "ormelin/ui/UserInterfaceType.h"
#include "ormelin/ui/object/MobileUserInterfaceTimerObject.h"
#include "ormelin/util/ChildrenUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/TextField.h"
#include "platform/vector/Clip.h"
#include "velloqengine/core/ScreenManager.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

using TopBar = MobileUserInterfaceView;

constexpr double SLIDE_SECONDS = 0.6;
// Serves both as the pause between two looks for the inbox and as the wait after an entry is
// removed.
constexpr double INBOX_RETRY_SECONDS = 0.1;

// Places within a group, and on the screen, for a width of 480.
constexpr Point PLUS_PLACE{152, 6};
constexpr Rect LIVES_BOX{6, 9, 35, 30};
constexpr Rect NUMBER_BOX{52, 11, 98, 28};
constexpr double FONT_SIZE = 20;
constexpr double SETTINGS_X = 12;
constexpr double INBOX_X = 14;

// The gaps below the corner buttons, as shares of their heights.
constexpr double SETTINGS_GAP = 0.05;
constexpr double INBOX_GAP = 0.1;

ImagePtr addImage(gpu::Sprite& group, std::string_view clipName, double scale, int frame = 1)
{
    const auto clip = vec::Clip::create(clipName);
    // The image is taken from the clip after this, so the frame has to be set first.
    clip->gotoAndStop(frame);
    auto image = ImageUtil::getImageAndAplyScaleToDisplay(*clip, scale);
    group.addChild(image);
    return image;
}

// The box is given for a width of 480. At a scale of 2, LIVES_BOX becomes a field of 70 by 60 at
// (12, 18) with a font size of 40. The field takes no touches, so it does not block what lies
// under it.
std::shared_ptr<gpu::TextField> addText(gpu::Sprite& group, const Rect& box, std::string_view font, double scale)
{
    auto field = gpu::TextField::create(box.width * scale, box.height * scale, "", font, FONT_SIZE * scale);
    field->setPosition(Point{box.x, box.y} * scale);
    field->setTouchable(false);
    group.addChild(field);
    return field;
}

GpuPtr addPlusButton(gpu::Sprite& group, std::string_view name, double scale, Callback<> onTap)
{
    const auto button = ButtonUtil::getButton("mcPlusButton", 1, scale, name, std::move(onTap));
    button->setPosition(PLUS_PLACE * scale);
    group.addChild(button);
    return button;
}

bool isLevelShowing()
{
    return ScreenManager::getInstance().getCurrentScreenId() == Screen::GAME;
}

} // namespace

MobileUserInterfaceView::MobileUserInterfaceView() : sprite(gpu::Sprite::create()), scale_(LevelData::SCALE)
{
    // Opens the same screen as the lives' plus button, but without the click, as this callback
    // does not pass through clicking().
    EventBroadcaster::addEventListener(HeartEvent::REQUEST_HEART_BUY_SCREEN, {this, &TopBar::onClickHeart});
    EventBroadcaster::addEventListener(InboxEvent::REMOVE_ENTRY,
                                       {this, [this] {
                                            // The button is rebuilt a moment later, so the inbox
                                            // is read after the event has gone round and not in
                                            // the midst of it.
                                            delayedCall(INBOX_RETRY_SECONDS, {this, &TopBar::checkInbox});
                                        }});

    GpuGlobal::FRONT->addChild(sprite);
    addImage(*sprite, "mcTopBar", scale_);
    const SpritePtr lives = createLivesGroup();
    const SpritePtr gold = createGoldGroup();
    for (const SpritePtr& group : {lives, gold}) {
        ChildrenUtil::setToZero(*group, true, false);
        sprite->addChild(group);
    }
    // On a stage 480 wide the middle is 240 and half the gap is 15, so gold begins at 255. The
    // lives are placed by the gold group's width: if that is 150 they begin at 75, and end at 225
    // when both groups are equally wide.
    const int middle = StageUtil::STAGE_WIDTH >> 1;
    const int halfGap = StageUtil::STAGE_WIDTH >> 5;
    gold->setX(middle + halfGap);
    lives->setX(middle - halfGap - gold->width());

    // Must come before checkInbox(), which may place the inbox button by the height at which the
    // settings button stands.
    createSettingsButtons();
    checkInbox();
}

SpritePtr MobileUserInterfaceView::createLivesGroup()
{
    auto group = gpu::Sprite::create();
    addImage(*group, "mcLivesField", scale_);
    // Braced initialisers run in the order written, so these calls also settle the layers: the
    // plus button, its disabled look over it, then the texts.
    const MobileUserInterfaceTimerObject::Parts parts{
        .buttonEnable = addPlusButton(*group, "lives", scale_, clicking(&TopBar::onClickHeart)),
        .buttonDisable = addImage(*group, "mcPlusButton", scale_, 2),
        .count = addText(*group, LIVES_BOX, "HeartFont", scale_),
        .timer = addText(*group, NUMBER_BOX, "TopBarFont", scale_)};
    // The two looks share one place, and heartObject shows one or the other as lives are missing
    // or full.
    parts.buttonDisable->setPosition(parts.buttonEnable->position());
    heartObject = std::make_shared<MobileUserInterfaceTimerObject>(parts);
    return group;
}

SpritePtr MobileUserInterfaceView::createGoldGroup()
{
    auto group = gpu::Sprite::create();
    addImage(*group, "mcGoldField", scale_);
    coinIcon = addImage(*group, "mcGoldIcon", scale_);
    addPlusButton(*group, "gold", scale_, clicking(&TopBar::onClickGold));
    coinObject = std::make_shared<MobileUserInterfaceAtributeObject>(addText(*group, NUMBER_BOX, "TopBarFont", scale_),
                                                                     UserInterfaceType::GOLD);
    // Needs coinObject, made just above; until this call its target is 0.
    refreshData();
    return group;
}

// Both buttons have the same place and the same handler, which opens or closes by the panel's
// state. Only the first goes on the layer now, as the panel starts out closed.
void MobileUserInterfaceView::createSettingsButtons()
{
    const auto create = [this](int frame) {
        auto button = ButtonUtil::getButton("mcSettingsButton", frame, scale_, "settings",
                                            clicking(&TopBar::onTriggeredSettings));
        // On a stage 800 high a button 60 high gets y = 800 - 63 = 737, which leaves 3 pixels
        // below it.
        button->setPosition(SETTINGS_X * scale_, StageUtil::STAGE_HEIGHT - button->height() * (1 + SETTINGS_GAP));
        return button;
    };
    mobileSettingsButton = create(1);
    mobileSettingsSelectButton = create(2);
    GpuGlobal::FRONT->addChild(mobileSettingsButton);
}

// Wraps an action for a tap: the action runs first, then the click sounds. Code that calls the
// action directly stays silent.
Callback<> MobileUserInterfaceView::clicking(void (MobileUserInterfaceView::*action)())
{
    return {this, [this, action] {
                (this->*action)();
                SoundController::getInstance().playSoundFX("sClick");
            }};
}

// endGame() comes first, because the bar may be off its layer. A bar that already stands at 0 does
// not slide again.
void MobileUserInterfaceView::show()
{
    endGame();
    if (sprite->y() != 0) {
        sprite->setY(-sprite->height());
        // Also stops a slide-out still under way, whose end would take the bar off again.
        Tween::killTweensOf(sprite);
        Tween::to(this, sprite, SLIDE_SECONDS).y(0).ease(ease::quintOut);
    }
}

// Starts from the bar's full height on screen, even if a slide-in had not finished, and ends in
// initGame().
void MobileUserInterfaceView::hide()
{
    sprite->setY(0);
    Tween::killTweensOf(sprite);
    Tween::to(this, sprite, SLIDE_SECONDS)
        .y(-sprite->height())
        .ease(ease::quintOut)
        .onComplete({this, &TopBar::initGame});
}

// Leaves y as it is. After hide() that is above the screen, so show() has a slide to make; after a
// direct call it is still 0, and endGame() alone brings the bar back in place.
void MobileUserInterfaceView::initGame()
{
    sprite->removeFromParent();
}

// A bar that is still on the layer is not added again and so keeps its place in the order.
void MobileUserInterfaceView::endGame()
{
    if (!sprite->parent()) {
        GpuGlobal::FRONT->addChild(sprite);
    }
}

void MobileUserInterfaceView::setIndex()
{
    if (const auto& powers = PowersController::getInstance().view) {
        powers->setIndex();
    }
    // An ended level is turned away here, although isSettingsOffered() says yes to it.
    if ((isLevelShowing() && LevelController::getInstance().isLevelEnded) || !isSettingsOffered()) {
        return;
    }
    mobileSettingsButton->setVisible(true);
    // Making both visible does not show both: the one that is off the layer has no parent to be
    // drawn under.
    mobileSettingsSelectButton->setVisible(true);
    mobileSettingsButton->bringToFront();
    if (mobileInboxButton) {
        mobileInboxButton->bringToFront();
    }
}

// On the map, or once a level has ended, the answer is yes at once. In play, maxLevel() 1 gives
// no, 3 under a locked lesson gives no, and 3 with no lesson or an unlocked one gives yes.
bool MobileUserInterfaceView::isSettingsOffered() const
{
    if (!isLevelShowing() || LevelController::getInstance().isLevelEnded) {
        return true;
    }
    const auto& lesson = TutorialController::getInstance().level;
    return UserDataController::profile().maxLevel() > 1 && !(lesson && lesson->isLocked());
}

// A count that is still running is stopped, so that it cannot write over the profile's figure.
void MobileUserInterfaceView::refreshData()
{
    coinObject->updateMax(UserDataController::getInstance().model->coins());
}

// Gold is a bare number; of the two counters only the lives can show a word.
void MobileUserInterfaceView::refreshLanguage()
{
    heartObject->updateText();
}

// Adds the icon's place in its group to the group's place in the bar. The bar's own offset is left
// out, so the point does not move with a slide.
Point MobileUserInterfaceView::coinIconPosition() const
{
    return coinIcon->parent()->position() + coinIcon->position();
}

void MobileUserInterfaceView::onTriggeredSettings()
{
    isSettingsOpen() ? hideSettings() : openSettings();
}

void MobileUserInterfaceView::openSettings()
{
    // From here on isSettingsOpen() is true.
    mobileSettingsButton->removeFromParent();
    // Made when first opened: made with the top bar, it would lengthen the launch's longest frame by half.
    if (!settingsContainer_) {
        settingsContainer_ = std::make_shared<MobileUserInterfaceSettingsView>();
    }
    settingsContainer_->show();
    mobileSettingsSelectButton->setVisible(true);
    // Added after the panel and its dimmer, so that it lies above them and can be tapped to close.
    GpuGlobal::FRONT->addChild(mobileSettingsSelectButton);
    EventBroadcaster::addEventListener(MobileButtonEvent::BACK, {this, &TopBar::hideSettings});
    if (isLevelShowing()) {
        LevelController::getInstance().closePowersMenu();
    }
}

// May be called when the panel is closed or was never opened: each half checks for itself. Without
// the second check a closed panel's settings button would be added once more.
void MobileUserInterfaceView::hideSettings()
{
    if (settingsContainer_) {
        settingsContainer_->hide();
    }
    if (isSettingsOpen()) {
        // Names the same object and method as openSettings() did, which is how the listener is
        // found.
        EventBroadcaster::removeEventListener(MobileButtonEvent::BACK, {this, &TopBar::hideSettings});
        mobileSettingsSelectButton->removeFromParent();
        GpuGlobal::FRONT->addChild(mobileSettingsButton);
    }
}

void MobileUserInterfaceView::checkInbox()
{
    // Stops only for a player with Facebook data who has not granted the friends permission. One
    // without such data goes on.
    if (RankingGlobal::hasFacebookData && !FacebookSessionController::getInstance().hasFriendsPermission()) {
        return;
    }
    // A retry may be pending when the call comes from elsewhere; dropping it keeps a second chain
    // of retries from starting.
    inboxRetry_.cancel();
    if (InboxController& inbox = InboxController::getInstance(); inbox.model) {
        createInbox(inbox.getTotalEntries());
    } else {
        inboxRetry_ = delayedCall(INBOX_RETRY_SECONDS, {this, &TopBar::checkInbox});
    }
}

// The amount is written into the clip before the button is made from it, so another amount takes
// another button.
void MobileUserInterfaceView::createInbox(int amount)
{
    const auto clip = vec::Clip::create("mcInboxButton");
    clip->clip("$badge")->setVisible(amount > 0);
    clip->clip("$badge")->text("$text")->setText(std::to_string(amount));

    if (mobileInboxButton) {
        // The old button would otherwise stay on the layer under the new one.
        mobileInboxButton->dispose();
    }
    const auto button = mobileInboxButton =
        ButtonUtil::getButton(*clip, scale_, "inbox", clicking(&TopBar::onClickInbox));
    // With no entries the up texture serves for both states, so a press does not change the look.
    if (amount == 0) {
        button->setTextures(button->upTexture(), button->upTexture());
    }
    // With the settings button at 737 and an inbox button 60 high, y is 737 - 66 = 671, which
    // leaves a gap of 6.
    button->setPosition(INBOX_X * scale_, mobileSettingsButton->y() - button->height() * (1 + INBOX_GAP));

    const bool isOffered =
        InboxController::getInstance().hasEntries() && FacebookSessionController::getInstance().hasFriendsPermission();
    // While a level's detail is set, the button goes on the layer unseen.
    button->setVisible(isOffered && !LevelController::getInstance().detail);
    if (isOffered) {
        GpuGlobal::FRONT->addChild(button);
    }
}

void MobileUserInterfaceView::onClickGold()
{
    StoreController::getInstance().loadAndShow();
}

void MobileUserInterfaceView::onClickHeart()
{
    HeartsOverController::getInstance().loadAndShow();
}

void MobileUserInterfaceView::onClickInbox()
{
    InboxController::getInstance().loadAndShowInbox(true);
}

} // namespace ormelin
