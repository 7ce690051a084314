/*
 * Builds the settings strip once and then slides it in and out. The buttons hang under the same
 * sprite as the panel's image, so a single tween moves them together. show() puts a dimmer and
 * then the sprite on the front layer. A touch on the dimmer or a tap on quit goes to the top bar's
 * hideSettings(), which calls hide() here, and onHidden() takes the sprite off when the slide
 * ends. What depends on the screen or the player is decided again at each show().
 */
#include "ormelin/ui/MobileUserInterfaceSettingsView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/Screen.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/display/Dimmer.h"
#include "ormelin/friend/FriendsController.h"
#include "ormelin/game/level/window/LevelQuitView.h"
#include "ormelin/gpu/ButtonUtil.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/ImageUtil.h"
#include "ormelin/language/MobileLanguageComboBox.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/mobile/facebook/FacebookConnectUtil.h"
#include "ormelin/mobile/facebook/FacebookRequestController.h"
#include "ormelin/mobile/facebook/FacebookSessionController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/transaction/TransactionController.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "velloqengine/core/ScreenManager.h"
#include "velloqengine/data/SharedObjectPersist.h"
#include "velloqengine/media/SoundManager.h"

namespace ormelin {

namespace {

using Settings = MobileUserInterfaceSettingsView;

// From the panel's left edge, on a screen 480 wide.
constexpr double MUSIC_X = 63;
constexpr double SOUND_X = 111;
constexpr double INVITE_X = 159;
constexpr double LANGUAGE_X = 206;
constexpr double QUIT_X = 414;

// How much of the panel stays below the screen.
constexpr double SUNK = 5;
// From the screen's bottom edge up to a button's top, in button heights: a twentieth of a height
// stays free under the button.
constexpr double BUTTON_PITCH = 1.05;
constexpr double SLIDE_SECONDS = 0.4;
constexpr double BACKDROP_DARKNESS = 0.2;
constexpr double DISABLED_ALPHA = 0.6;
constexpr int INVITABLE_FRIENDS = 50;

void click()
{
    SoundController::getInstance().playSoundFX("sClick");
}

// The stored flag is enough by itself. Without it there must be Facebook data and a loaded friend
// list with at least one friend who does not play yet.
bool canInvite()
{
    const auto& friends = FriendsController::getInstance().model;
    return SharedObjectPersist::getInstance().getData("hasFacebookData").toBool() ||
           (RankingGlobal::hasFacebookData && friends && !friends->getNonPlayingFriends(INVITABLE_FRIENDS).empty());
}

void openInviteDialog()
{
    FacebookRequestController::getInstance().sendInvite(UserDataController::getInstance().model->name);
}

// Goes by way of the top bar and not straight to hide(), since the bar must also put its own
// settings button back and drop its listener for the back button.
void closePanel()
{
    UserInterfaceController::getInstance().view->hideSettings();
}

} // namespace

MobileUserInterfaceSettingsView::MobileUserInterfaceSettingsView()
    : scale_(LevelData::SCALE), sprite_(gpu::Sprite::create()),
      image_(ImageUtil::getImageAndAplyScaleToDisplay(*vec::Clip::create("mcSettingsPanel"), scale_))
{
    sprite_->setName("MobileUserInterfaceSettingsView");
    sprite_->addChild(image_);

    // Both looks of a switch share one handler that flips the setting, so it need not know which
    // of them was tapped.
    const Callback<> flipMusic{this, &Settings::onMusic};
    const Callback<> flipSound{this, &Settings::onSound};
    // The two looks lie at the same x, and showState() leaves one of them visible.
    music_ = {addButton("mcMusicButton", 1, "music_on", MUSIC_X, flipMusic),
              addButton("mcMusicButton", 2, "music_off", MUSIC_X, flipMusic)};
    sound_ = {addButton("mcSoundButton", 1, "sound_on", SOUND_X, flipSound),
              addButton("mcSoundButton", 2, "sound_off", SOUND_X, flipSound)};
    showSwitches();

    inviteButton_ = addButton("mcInviteButton", 1, "invite", INVITE_X, {this, &Settings::onInvite});
    quitButton_ = addButton("mcQuitLevelButton", 1, "quit", QUIT_X, {this, &Settings::onQuit});
    language_ =
        std::make_shared<MobileLanguageComboBox>(sprite_, [this](gpu::Button& button) { place(button, LANGUAGE_X); });
}

void MobileUserInterfaceSettingsView::show()
{
    // A slide-out that is still under way must not take the panel off again.
    Tween::killTweensOf(sprite_);
    // onHidden() closes the picker too, but it does not run when the slide-out was cut short just
    // above.
    language_->close();
    offerButtons();

    // The new dimmer is made before the sprite is added to the same layer, so that it lies beneath
    // the panel.
    DestroyUtil::destroy(backdrop_);
    backdrop_ = Dimmer::create(GpuGlobal::FRONT, BACKDROP_DARKNESS);
    // A press closes the panel without waiting for the release; a pointer that merely passes over
    // does not.
    backdrop_->sheet->touched.add({this, [](const gpu::Touch& touch) {
                                       if (touch.phase != gpu::TouchPhase::hover) {
                                           closePanel();
                                       }
                                   }});

    GpuGlobal::FRONT->addChild(sprite_);
    // Starts wholly below the screen. At a scale of 2, with an image 120 high on a stage 800 high,
    // y runs from 800 to 800 - 120 + 10 = 690, which leaves the lowest 10 pixels out of sight.
    sprite_->setY(StageUtil::STAGE_HEIGHT);
    Tween::to(this, sprite_, SLIDE_SECONDS)
        .y(StageUtil::STAGE_HEIGHT - image_->height() + SUNK * scale_)
        .ease(ease::quintOut);
}

// Without a backdrop this does nothing, so the top bar may call it when the panel is already
// closed. The dimmer goes at once, while the sprite stays on its layer until the slide is over.
void MobileUserInterfaceSettingsView::hide()
{
    if (backdrop_) {
        DestroyUtil::destroy(backdrop_);
        Tween::to(this, sprite_, SLIDE_SECONDS)
            .y(StageUtil::STAGE_HEIGHT)
            .ease(ease::quintOut)
            .onComplete({this, &Settings::onHidden});
    }
}

void MobileUserInterfaceSettingsView::onHidden()
{
    language_->close();
    sprite_->removeFromParent();
}

// Run at each opening, because the screen, the highest level and the friends may have changed
// since the last one.
void MobileUserInterfaceSettingsView::offerButtons()
{
    // A player who cannot invite still sees the button, but dimmed and deaf to taps.
    inviteButton_->setTouchable(canInvite());
    inviteButton_->setAlpha(inviteButton_->touchable() ? 1 : DISABLED_ALPHA);

    // In a level the picker, which it does not offer, gives way to the quit button at the far end. The panel keeps
    // its length, as a shorter one would leave the end of the level's Change button showing beside it.
    const bool isInLevel = ScreenManager::getInstance().getCurrentScreenId() == Screen::GAME;
    isInLevel ? language_->hide() : language_->show();
    // In a level with maxLevel() at 1 neither the picker nor quit shows; from 2 on quit does. On
    // the map quit stays hidden whatever the number.
    quitButton_->setVisible(isInLevel && UserDataController::getInstance().model->maxLevel() > 1);
}

MobileUserInterfaceSettingsView::ButtonPtr MobileUserInterfaceSettingsView::addButton(std::string_view clipName,
                                                                                      int frame, std::string_view name,
                                                                                      double x, Callback<> onTap)
{
    auto button = ButtonUtil::getButton(clipName, frame, scale_, name, std::move(onTap));
    place(*button, x);
    sprite_->addChild(button);
    return button;
}

// Measured from the panel's top-left corner, so image_ must exist first. At a scale of 2, with an
// image 120 high and a button 60 high, y is 120 - 10 - 63 = 47: the button ends at 107, 3 above
// the screen's edge at 110.
void MobileUserInterfaceSettingsView::place(gpu::Button& button, double x) const
{
    button.setPosition(x * scale_, image_->height() - SUNK * scale_ - BUTTON_PITCH * button.height());
}

void MobileUserInterfaceSettingsView::Switch::showState(bool isOn) const
{
    on->setVisible(isOn);
    off->setVisible(!isOn);
}

// Reads the state from the sound manager and keeps no copy here, so it has to be called after each
// toggle.
void MobileUserInterfaceSettingsView::showSwitches() const
{
    music_.showState(SoundManager::getInstance().isMusicOn());
    sound_.showState(SoundManager::getInstance().isSoundOn());
}

void MobileUserInterfaceSettingsView::onMusic()
{
    SoundController::getInstance().toggleMusic();
    showSwitches();
    click();
}

// The click comes last, so it is asked for under the setting just chosen and not under the old
// one.
void MobileUserInterfaceSettingsView::onSound()
{
    SoundController::getInstance().toggleSound();
    showSwitches();
    click();
}

void MobileUserInterfaceSettingsView::onInvite()
{
    click();
    if (FacebookSessionController::getInstance().hasFriendsPermission()) {
        openInviteDialog();
    } else {
        FacebookConnectUtil::requestFriendsPermission({this, &Settings::onPermissionAnswered});
    }
}

// The callback brings no answer with it, so the session is asked again. Without the permission
// nothing happens.
void MobileUserInterfaceSettingsView::onPermissionAnswered()
{
    if (FacebookSessionController::getInstance().hasFriendsPermission()) {
        // The store names the friends who have bought, so it is built again with them.
        TransactionController::getInstance().dropModel();
        openInviteDialog();
    }
}

// Does not end the level itself: it opens the quit window and lets the panel slide out.
void MobileUserInterfaceSettingsView::onQuit()
{
    click();
    LevelQuitView::create(true);
    closePanel();
}

} // namespace ormelin
