/*
 * Shows one of three things on the panel: a button, a loading mark, or the draggable row of
 * friends' tiles. The constructor picks a button if one is needed; a tap swaps it for the loading
 * mark and starts the log-in or permission request, and a failure brings the button back.
 * createItems ends this cycle by removing the button and drawing the tiles. The prize label
 * belongs to the button, and its delayed appearance is cancelled along with it.
 */
#include "ormelin/ranking/RankingView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/friend/FriendsController.h"
#include "ormelin/gpu/ButtonObject.h"
#include "ormelin/gpu/ImageUtil.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/mobile/DeviceNetController.h"
#include "ormelin/mobile/facebook/FacebookConnectUtil.h"
#include "ormelin/mobile/facebook/FacebookData.h"
#include "ormelin/mobile/facebook/FacebookSessionController.h"
#include "ormelin/mobile/persist/LocalData.h"
#include "ormelin/net/ConnectionCheckerController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/ranking/RankingItemView.h"
#include "ormelin/ranking/RankingModel.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"
#include "velloqengine/data/SharedObjectPersist.h"

namespace ormelin {

namespace {

// Sizes are in the art's units and get multiplied by LevelData::SCALE, except TILE_Y_PIXELS, which
// is used as it stands.
constexpr Point STRIP_PLACE{6, 42};
constexpr double STRIP_WIDTH = 430;
constexpr double STRIP_HEIGHT = 80;
constexpr double TILE_PITCH = 125;
constexpr double TILE_Y_PIXELS = 5;
// Three tiles take 375 of the strip's 430 units, so the left edge of a fourth shows and hints that
// there is more.
constexpr int TILES_IN_VIEW = 3;

constexpr double BUTTON_Y = 48;
constexpr int FIRST_LEVEL_WITH_PRIZE_LABEL = 7;
constexpr double PRIZE_DELAY = 1;
constexpr double PRIZE_FADE_SECONDS = 1;
constexpr double PRIZE_OVERLAP = 15;

bool hasPermission()
{
    return FacebookSessionController::getInstance().hasFriendsPermission();
}

// Centres on whole numbers: a panel 400 wide and an object 120 wide give x = 200 - 60 = 140.
void centerIn(double panelWidth, gpu::DisplayObject& object, double y)
{
    object.setPosition(halfOf(toInt(panelWidth)) - halfOf(toInt(object.width())), y);
}

} // namespace

bool RankingView::shouldCreateFacebookConnectButton()
{
    return !RankingGlobal::hasFacebookData && !LocalData::loadingFacebook && !LocalData::loadedFacebook;
}

// The permission is looked at only when no connect button is due, so at most one button is made.
// With the permission granted the panel waits for createItems.
RankingView::RankingView(Host host) : host_(std::move(host))
{
    if (shouldCreateFacebookConnectButton()) {
        createFacebookConnect(false);
    } else if (!hasPermission()) {
        createFacebookConnect(true);
    }
}

// Cancels the pending prize label first, since its callback uses this object.
RankingView::~RankingView()
{
    destroyFacebookConnect();
    strip_.holder->dispose();
}

// Without the permission there are no friends to show, and the button that asks for it stays.
void RankingView::createItems(const RankingModel& ranking)
{
    // The exchange stands last on purpose: a call turned away for a guest or a missing permission
    // does not use up the one call that counts.
    if (!RankingGlobal::hasFacebookData || !hasPermission() || std::exchange(hasItems_, true)) {
        return;
    }
    const double scale = LevelData::SCALE;
    const auto& friends = FriendsController::getInstance().model;
    for (const RankingItemModel& row : ranking.vItem) {
        // Without a loaded friends list every row is skipped, the player's own included.
        const FriendPtr known = friends ? friends->getFriendByID(row.id) : nullptr;
        if (known || (friends && row.facebookId == UserDataController::profile().facebookId)) {
            const int before = static_cast<int>(tiles_.size());
            // Tiles are numbered and placed by the count of tiles made, not by the row's position.
            // If the first row is skipped, the second shows as "1.". The third tile stands at 2 *
            // 125 = 250 units.
            tiles_.push_back(std::make_shared<RankingItemView>(row, before + 1, known, strip_.container,
                                                               Point{TILE_PITCH * scale * before, TILE_Y_PIXELS}));
        }
    }
    // The button and its label go before the redraw, which clears the loading mark for the tiles.
    destroyFacebookConnect();
    host_.redraw(false, false);
    FacebookConnectUtil::destroy();

    strip_.holder->setPosition(STRIP_PLACE * scale);
    strip_.holder->setClipRect(Rect{0, 0, STRIP_WIDTH * scale, STRIP_HEIGHT * scale});
    host_.container->addChild(strip_.holder);
    // With five tiles, two are hidden and the drag range is 2 * 125 = 250 units, scaled. With
    // three or fewer the strip does not move.
    if (const int hidden = static_cast<int>(tiles_.size()) - TILES_IN_VIEW; hidden > 0) {
        strip_.startDragging(DragList::Axis::horizontal, [=] { return hidden * TILE_PITCH * scale; });
    }
}

void RankingView::createFacebookConnect(bool permissionRequest)
{
    if (button_) {
        return;
    }
    // Ends any loading mark, so the button can return after a failed attempt.
    host_.redraw(false, false);
    const auto clip = vec::Clip::create("mcFacebookConnectButton");
    // The name tells the two kinds of button apart, as both use the same art.
    clip->setName(permissionRequest ? "friends_permission" : "connect");
    clip->text("$text")->setText(
        LanguageData::localize(permissionRequest ? LanguageKey::REQUEST_FRIENDS_PERMISSION : LanguageKey::CONNECT));
    button_ = std::make_shared<ButtonObject>(*clip, LevelData::SCALE, host_.container);
    centerIn(host_.width, *button_->button, BUTTON_Y * LevelData::SCALE);
    button_->addEvent({this, permissionRequest ? &RankingView::onAskPermission : &RankingView::onConnect});

    const bool hasConnectedBefore = SharedObjectPersist::getInstance().getData("hasFacebookData") == "true";
    // The prize is advertised only from level 7 on, and only if the stored mark does not say that
    // the player has connected before.
    if (UserDataController::profile().maxLevel() >= FIRST_LEVEL_WITH_PRIZE_LABEL && !hasConnectedBefore) {
        // The call is tied to prize_, so destroyFacebookConnect can cancel it. Otherwise it could
        // run after button_ has been cleared.
        delayedCall(PRIZE_DELAY, {&prize_, [this] { showPrizeLabel(button_->button->bounds().bottom()); }});
    }
}

void RankingView::showPrizeLabel(double buttonBottom)
{
    const auto clip = vec::Clip::create("mcInvitePrize");
    clip->text("$text")->setText(
        fmt::format("{} {}", LanguageData::localize(LanguageKey::TO_GET), FacebookData::CONNECT_REWARD));
    clip->setScale(LevelData::SCALE);
    prizeLabel_ = ImageUtil::getImage(*clip, LevelData::SCALE);
    // The label overlaps the button by 15 units, so it must let taps through to it.
    prizeLabel_->setTouchable(false);
    centerIn(host_.width, *prizeLabel_, buttonBottom - PRIZE_OVERLAP * LevelData::SCALE);
    host_.container->addChild(prizeLabel_);
    Tween::from(&prize_, prizeLabel_, PRIZE_FADE_SECONDS).alpha(0).ease(ease::quintOut);
}

// Can be called when there is no button. Callbacks are dropped before the objects go, so neither
// the delay nor the fade acts on a removed label.
void RankingView::destroyFacebookConnect()
{
    prize_.dropCallbacks();
    DestroyUtil::remove(prizeLabel_);
    DestroyUtil::destroy(button_);
}

void RankingView::showLoading()
{
    destroyFacebookConnect();
    host_.redraw(true, true);
}

void RankingView::onConnect()
{
    // Tested before the loading mark is shown, so a player who is offline keeps the button.
    if (!DeviceNetController::hasInternet()) {
        ConnectionCheckerController::getInstance().showView();
        return;
    }
    showLoading();
    // A cancelled or failed log-in gives the button back, rather than leaving the panel loading.
    FacebookConnectUtil::connect(false, host_.isResultWindow, {this, [this] {
                                                                   if (shouldCreateFacebookConnectButton()) {
                                                                       createFacebookConnect(false);
                                                                   }
                                                               }});
}

void RankingView::onAskPermission()
{
    showLoading();
    FacebookConnectUtil::requestFriendsPermission({this, [this] {
                                                       // On refusal the same button comes back; showLoading
                                                       // has cleared button_, so createFacebookConnect does
                                                       // not return early. If granted, the loading mark
                                                       // stays until createItems redraws the panel.
                                                       if (!hasPermission()) {
                                                           createFacebookConnect(true);
                                                       }
                                                   }});
}

} // namespace ormelin
