/*
 * Runs a visit to the map. init shows the sections, listens for requests to show a level, and
 * starts the offers of inbox, daily prize, rating and chest event. hide takes down the sections
 * and the listener and drops the delayed calls bound to visit_; reset runs hide and, a moment
 * later, init. setData must have filled model before init, because showSections reads the current
 * section from it. The daily prize waits for isFree and checks its conditions again just before it
 * opens.
 */
#include "ormelin/map/MapController.h"

#include "ormelin/data/Screen.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/display/loading/GameLoaderView.h"
#include "ormelin/event/chest/ChestEventController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/detail/LevelDetailArt.h"
#include "ormelin/game/level/detail/LevelDetailEvent.h"
#include "ormelin/game/level/detail/MobileLevelDetailView.h"
#include "ormelin/inbox/InboxController.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/map/section/SectionController.h"
#include "ormelin/map/section/SectionUtil.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/mobile/rating/RatingController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/reward/RewardView.h"
#include "ormelin/reward/daily/DailyRewardController.h"
#include "ormelin/reward/daily/DailyRewardView.h"
#include "ormelin/test/ABTestController.h"
#include "ormelin/ui/MobileUserInterfaceView.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "platform/tween/Tween.h"
#include "velloqengine/core/ScreenManager.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

// From this index of the newest level's section on, the following section loads before the
// preceding one.
constexpr int FIRST_INDEX_NEARER_TO_TOP = 6;

constexpr double WINDOW_DELAY = 1;
// After the windows that open by themselves, before a player is likely to tap a level.
constexpr double LEVEL_ART_DELAY = 1.5;
constexpr int INBOX_LEVEL = 4;
constexpr int FIRST_DAILY_LEVEL = 6;
constexpr int FIRST_RATING_LEVEL = 11;
constexpr int WINS_BEFORE_RATING = 3;

// Seconds from the call of reset, spaced so that init comes first, then the neighbours, then the
// unlock.
constexpr double RESET_ENTRY_DELAY = 0.1;
constexpr double RESET_NEIGHBOURS_DELAY = 0.2;
constexpr double RESET_UNLOCK_DELAY = 0.3;

bool isOnMap()
{
    const ScreenManager& screens = ScreenManager::getInstance();
    // A switch under way counts as being off the map, so that no window opens into it.
    return screens.getCurrentScreenId() == Screen::MAP && !screens.isSwitching();
}

// Play has been pressed, and the screen is about to change.
bool isEnteringLevel()
{
    const auto& detail = LevelController::getInstance().detail;
    return detail && !detail->allowHide;
}

// The server keeps the streak of a player who is logged in, and the device that of any other. May be null.
std::shared_ptr<DailyRewardModel> dailyStreak()
{
    return RankingGlobal::hasFacebookData ? UserDataController::profile().daily
                                          : DailyRewardController::getInstance().model;
}

bool isInboxOutOfTheWay()
{
    const InboxController& inbox = InboxController::getInstance();
    // Without a login there is no wait for the inbox. With one, its model must have arrived, and
    // neither a view may be open nor a load be running, so the inbox gets its turn first.
    return !RankingGlobal::hasFacebookData || (inbox.model && !inbox.view && !inbox.isLoading);
}

void showTopBarAndUnlock()
{
    UserInterfaceController& topBar = UserInterfaceController::getInstance();
    topBar.show();
    MobileMapScreen::enable();
    if (topBar.view && topBar.view->isSettingsOpen()) {
        topBar.view->onTriggeredSettings();
    }
}

} // namespace

void MapController::setData(const Value& data, std::shared_ptr<MapModel> mapModel)
{
    model = mapModel ? std::move(mapModel) : std::make_shared<MapModel>();
    model->deserialize(data);
}

void MapController::init(const ContainerPtr& parent, const std::shared_ptr<AbstractScreen>& mapScreen)
{
    parent_ = parent;
    // The cast is unchecked, so the caller must pass a MobileMapScreen.
    screen = std::static_pointer_cast<MobileMapScreen>(mapScreen);

    showSections();
    EventBroadcaster::addEventListener(LevelDetailEvent::SHOW, {this, &MapController::onShowLevelDetail});
    SoundController::getInstance().playMainmenu();
    offerInbox();
    callDaily();
    showTopBarAndUnlock();
    offerRating();
    delayedCall(LEVEL_ART_DELAY, {&visit_, &LevelDetailArt::read});

    if (ABTestController::getInstance().isInTestGroup(ChestEventController::AB_TEST)) {
        ChestEventController::getInstance().init();
        ChestEventController::getInstance().show();
    }
}

void MapController::hide()
{
    // Comes first, so that nothing bound to this visit runs once the sections are gone.
    visit_.dropCallbacks();
    SectionController::getInstance().destroy();
    EventBroadcaster::removeEventListener(LevelDetailEvent::SHOW, {this, &MapController::onShowLevelDetail});
}

void MapController::reset()
{
    if (!screen || !isOnMap()) {
        return;
    }
    // hide drops everything bound to visit_, so it must run before the calls below are scheduled,
    // or they would be lost.
    hide();
    GameLoaderView::isOn = false;
    SectionController::getInstance().loadSection(model->currentSectionID());

    const UserDataModel& profile = UserDataController::profile();
    // The two levels are copied now, while the section is read from model when the call runs.
    const auto showNeighbours = [this, maxLevel = profile.maxLevel(), prevLevel = profile.prevLevel()] {
        const int current = toInt(model->currentSectionID());
        SectionController::getInstance().loadAndShowSection(current + 1, maxLevel, prevLevel);
        SectionController::getInstance().loadAndShowSection(current - 1, maxLevel, prevLevel);
    };
    delayedCall(RESET_ENTRY_DELAY, {&visit_, [this] { init(parent_, screen); }});
    delayedCall(RESET_NEIGHBOURS_DELAY, {&visit_, showNeighbours});
    delayedCall(RESET_UNLOCK_DELAY, {&visit_, &MobileMapScreen::enable});
}

bool MapController::isFree()
{
    // A prize window leaves the map unlocked, yet the next window waits for it.
    return isOnMap() && MobileMapScreen::isEnable && !LevelController::getInstance().detail && !RewardView::isAnyOpen();
}

void MapController::resetWhenFree()
{
    if (screen && isOnMap()) {
        // Bound to visit_, the wait ends when hide runs, and reset checks the screen once more.
        callWhen(isFree, {&visit_, [this] { reset(); }});
    }
}

// The current section, then the neighbour nearer to the newest level, then the other.
void MapController::showSections()
{
    const int maxLevel = UserDataController::profile().maxLevel();
    const int prevLevel = UserDataController::profile().prevLevel();
    const int current = toInt(model->currentSectionID());
    // With current at 7, an index of 6 or more loads 8 and then 6, and a lower one 6 and then 8.
    const int nearer = SectionUtil::getVectorIDByLevel(maxLevel) >= FIRST_INDEX_NEARER_TO_TOP ? 1 : -1;

    SectionController& sections = SectionController::getInstance();
    sections.isLoadFromMap = false;
    sections.showSection(current, maxLevel, prevLevel);
    sections.loadAndShowSection(current + nearer, maxLevel, prevLevel);
    sections.loadAndShowSection(current - nearer, maxLevel, prevLevel);
}

void MapController::onShowLevelDetail(const LevelDetailEvent& event)
{
    LevelController::getInstance().showDetail(event.levelID);
}

void MapController::offerInbox()
{
    const UserDataModel& profile = UserDataController::profile();
    // Holds just for the step from 3 to 4: a maxLevel of 4 with a prevLevel of 4 no longer counts.
    const bool hasJustReachedIt = profile.maxLevel() == INBOX_LEVEL && profile.prevLevel() == INBOX_LEVEL - 1;
    if (hasJustReachedIt && InboxController::getInstance().hasToShowInbox()) {
        delayedCall(WINDOW_DELAY, {this, [] { InboxController::getInstance().loadAndShowInbox(false); }});
    }
}

void MapController::offerRating()
{
    const UserDataModel& profile = UserDataController::profile();
    // Both must hold: 3 wins at level 10 do not ask for a rating, 3 wins at level 11 do.
    if (profile.wins >= WINS_BEFORE_RATING && profile.maxLevel() >= FIRST_RATING_LEVEL) {
        RatingController::getInstance().showRating();
    }
}

void MapController::callDaily()
{
    if (UserDataController::profile().maxLevel() < FIRST_DAILY_LEVEL) {
        return;
    }
    const auto streak = dailyStreak();
    // An empty text and "true" both mean that there is nothing to offer; other texts let the
    // window through.
    if (streak && !streak->received.empty() && streak->received != "true") {
        delayedCall(WINDOW_DELAY, {&visit_, [this] { createDaily(); }});
    }
}

void MapController::createDaily()
{
    // The second that callDaily waits may not be enough, so this waits for as long as the map or
    // the inbox is busy.
    callWhen([] { return isFree() && isInboxOutOfTheWay(); }, {&visit_, [this] { reallyCreateDaily(); }});
}

void MapController::reallyCreateDaily()
{
    // A player who has entered a level meanwhile gets the prize on coming back.
    const auto streak = dailyStreak();
    // The streak is fetched anew because the wait has no fixed length and the profile may have
    // been replaced meanwhile. A set viewed flag also stops the window.
    if (streak && !DailyRewardView::viewed && isOnMap() && !isEnteringLevel()) {
        DailyRewardView::create(streak->days);
    }
}

} // namespace ormelin
