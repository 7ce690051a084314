/*
 * Keeps at most one lives window open and runs what follows its closing. The view pointer doubles
 * as the open flag: loadAndShow() fills it, and hide() empties it, then looks at the screen and
 * the lives left to decide on the interface, the game suggestion and, half a second later, the
 * invite window.
 */
#include "ormelin/heart/HeartsOverController.h"

#include "ormelin/data/Screen.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/heart/HeartGlobal.h"
#include "ormelin/heart/HeartPlayGameView.h"
#include "ormelin/heart/HeartsOverView.h"
#include "ormelin/invite/InviteController.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "platform/tween/Tween.h"
#include "velloqengine/core/ScreenManager.h"

namespace ormelin {

namespace {

constexpr double INVITE_DELAY = 0.5;

bool isLevelShowing()
{
    return ScreenManager::getInstance().getCurrentScreenId() == Screen::GAME;
}

} // namespace

void HeartsOverController::loadAndShow()
{
    if (view) {
        return;
    }
    view = HeartsOverView::create(countedLives());
    UserInterfaceController::getInstance().show();
}

int HeartsOverController::countedLives()
{
    // With 2 hearts stored, a running level gives 3; an ended level or another screen gives 2.
    const bool isPlaying = isLevelShowing() && !LevelController::getInstance().isLevelEnded;
    return UserDataController::profile().hearts.amount + (isPlaying ? 1 : 0);
}

void HeartsOverController::hide()
{
    if (!view) {
        return;
    }
    MobileMapScreen::enable();
    // The member is emptied first, so a call that comes back here during the view's hide() finds
    // no window and returns.
    std::exchange(view, nullptr)->hide();
    if (isLevelShowing()) {
        UserInterfaceController::getInstance().hide();
    }
    // Bound by reference, so that an amount below zero is put right in the profile itself.
    if (int& lives = UserDataController::profile().hearts.amount; lives <= 0) {
        lives = 0;
        HeartGlobal::isRunOutOfLives = true;
        HeartPlayGameView::create();
    }
    delayedCall(INVITE_DELAY, {this, &HeartsOverController::callInvite});
}

void HeartsOverController::callInvite()
{
    if (StoreController::getInstance().isGoldOpen) {
        return;
    }
    InviteController& invites = InviteController::getInstance();
    invites.forcedInvite = true;
    invites.forceInvite = true;
    if (RankingGlobal::hasFacebookData && invites.hasFriendsToShow()) {
        invites.loadAndShowInvite(true, true);
    }
}

} // namespace ormelin
