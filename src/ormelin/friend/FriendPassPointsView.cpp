/*
 * Decides after a win whether the player has passed a friend in the level's ranking, and if so
 * shows both rows side by side. showIfPassed() checks the ranking, uses up its flag and opens the
 * window; show() fills it, reports it and takes over the screen. Both ways out, sharing and
 * closing, end in hide(). destroy() gives back the map and the interface that takeScreen() took,
 * and clears the static isOpened that show() has set.
 */
#include "ormelin/friend/FriendPassPointsView.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/Resource.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/map/section/SectionController.h"
#include "ormelin/map/section/SectionsView.h"
#include "ormelin/mobile/facebook/FacebookData.h"
#include "ormelin/mobile/facebook/FacebookUtil.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingController.h"
#include "ormelin/share/ShareController.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "platform/vector/Clip.h"
#include "platform/vector/Picture.h"
#include "platform/vector/TextField.h"
#include "velloqengine/analytics/AnalyticsController.h"
#include "velloqengine/device/DeviceUtil.h"
#include "velloqengine/net/content/ResourceLoader.h"
#include "velloqengine/utils/NumberUtil.h"

namespace ormelin {

namespace {

// Compared with the player's highest level, not with the level just won: at a maximum of 2 no
// window opens, at 3 it can.
constexpr int FIRST_LEVEL_WITH_WINDOW = 3;
constexpr double DARKNESS = 0.8;
constexpr int PICTURE_SIZE = 80;
constexpr int STORY_PICTURE_SIZE = 512;

// Runs at once in show() and is also the callback given to present(). Its counterpart is the end
// of destroy(), which has to undo both calls.
void takeScreen()
{
    MobileMapScreen::disable();
    UserInterfaceController::getInstance().hide();
}

void trackClick(std::string_view label)
{
    AnalyticsController::getInstance().trackEvent("pass_points_friend", "click", label);
}

// One place gained, or fewer, takes the singular text and two or more the plural. With 3 places on
// level 12, "[friendsAmount]" becomes 3 and "[levelModel]" becomes 12; only the first of each
// marker is replaced.
std::string describe(int placesGained, int levelNumber)
{
    const std::string line = LanguageData::localize(placesGained > 1 ? LanguageKey::PASS_LEVEL_X_FRIENDS_BEHIND
                                                                     : LanguageKey::PASS_LEVEL_X_FRIEND_BEHIND);
    return text::replaceFirst(text::replaceFirst(line, "[friendsAmount]", std::to_string(placesGained)), "[levelModel]",
                              std::to_string(levelNumber));
}

} // namespace

bool FriendPassPointsView::showIfPassed(const LevelModel& level)
{
    const auto ranking = RankingController::getInstance().getRankinByLevelID(level.id);
    // The order matters: the ranking is tested before its fields are read, and the player's own
    // entry before it is dereferenced below. A friend without a Facebook id is left out, since the
    // picture is asked for by that id.
    if (DeviceUtil::isMobileDevice || !ranking || !ranking->mainCharacterPassedFriend ||
        ranking->mainCharacterPassedFriendModel.facebookId.empty() || !ranking->getMainUserEntry() ||
        UserDataController::profile().maxLevel() < FIRST_LEVEL_WITH_WINDOW) {
        return false;
    }
    // Cleared before the window opens, so that the same win does not open it twice.
    ranking->mainCharacterPassedFriend = false;
    // The constructor takes both rows by value, so the window keeps its names and points even if
    // the ranking changes while it is open.
    std::make_shared<FriendPassPointsView>(*ranking->getMainUserEntry(), ranking->mainCharacterPassedFriendModel,
                                           level.number)
        ->show(ranking->mainCharacterPassedDifference);
    return true;
}

FriendPassPointsView::FriendPassPointsView(RankingItemModel player, RankingItemModel passed, int levelNumber)
    : SlidingWindow("FriendPassPointsView"), player_(std::move(player)), passed_(std::move(passed)),
      levelNumber_(levelNumber), content_(vec::Clip::create("mcFriendPassPoints"))
{
}

void FriendPassPointsView::show(int placesGained)
{
    isOpened = true;
    AnalyticsController::getInstance().trackPageview("map/pass_points_friend");
    content_->text("$title")->setText(LanguageData::localize(LanguageKey::YOU_BEAT_A_FRIEND));
    content_->text("$description")->setHtmlText(describe(placesGained, levelNumber_));
    content_->clip("$ok")->text("$text")->setText(LanguageData::localize(LanguageKey::NOTIFY));
    // Started before present(), so that the texts are in the clip when it is drawn. The pictures
    // may come at any later time.
    fillSide(content_->clip("$green"), player_, Resource::RANKING_PASS_GREEN);
    fillSide(content_->clip("$red"), passed_, Resource::RANKING_PASS_RED);

    // Happens as the window is shown, without a tap; onShare() is the share that the player asks
    // for.
    ShareController::getInstance().autoShareWinFriend(
        passed_.name, levelNumber_,
        FacebookUtil::getPicURLWithSize(passed_.facebookId, STORY_PICTURE_SIZE, STORY_PICTURE_SIZE));
    GameRequestController::getInstance().sendUserShareMetric("show", Share::USER_RANKING_PASS);

    takeScreen();
    dim(GpuGlobal::FRONT, DARKNESS);
    present(content_, LevelData::SCALE, 0, {this, takeScreen});
    onTap("$ok", {this, &FriendPassPointsView::onShare});
    // Tracked here and not in hide(), which also runs after a share and would then count a close
    // as well.
    onTap("$close", {this, [this] {
                         trackClick("close");
                         hide();
                     }});
}

void FriendPassPointsView::fillSide(const ClipPtr& side, const RankingItemModel& row, std::string_view resourcePrefix)
{
    side->text("$name")->setText(row.name);
    side->text("$points")->setText(NumberUtil::round(row.points));
    // The position is written as an ordinal, so 4 becomes "4º".
    side->text("$position")->setText(fmt::format("{}º", row.position));

    // Holds the side it was made for, so each picture lands in its own slot in whichever order the
    // two arrive. A failed load leaves the slot as it is.
    const auto onPicture = [this, side](const Content& loaded, const std::string&) {
        if (!loaded.picture) {
            return;
        }
        const auto picture = vec::Picture::create(loaded.picture);
        picture->setWidth(PICTURE_SIZE);
        picture->setHeight(PICTURE_SIZE);
        side->clip("$pic")->addChild(picture);
        // Null while the window has not been presented; the picture is then part of the clip when
        // that is first drawn. Afterwards the whole clip has to be drawn again.
        if (gpuObject) {
            gpuObject->updateImage(*content_, gpuObject->scale);
        }
    };
    // The prefix differs for the two sides, so their resource names stay apart.
    ResourceLoader::load(std::string(resourcePrefix) + row.facebookId,
                         FacebookUtil::getPicURLWithSize(row.facebookId, PICTURE_SIZE, PICTURE_SIZE),
                         {this, onPicture});
}

void FriendPassPointsView::onShare()
{
    trackClick("share");
    ShareController::getInstance().sharePointsPass(passed_.name, levelNumber_, player_.points, passed_.points);
    GameRequestController::getInstance().sendUserShareMetric("share", Share::USER_RANKING_PASS);
    hide();
}

void FriendPassPointsView::destroy()
{
    // Keeps a second call from enabling the map, moving it and showing the interface again,
    // perhaps under a window opened since.
    if (isDestroyed()) {
        return;
    }
    SlidingWindow::destroy();
    isOpened = false;
    MobileMapScreen::enable();
    // The sections view can be absent, and then there is nothing to centre.
    if (const auto& sections = SectionController::getInstance().view) {
        sections->centerMapByUserPic(UserDataController::profile().prevLevel());
    }
    UserInterfaceController::getInstance().show();
}

} // namespace ormelin
