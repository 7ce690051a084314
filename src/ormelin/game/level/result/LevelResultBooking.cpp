/*
 * Decides whether a finished level was won and enters the outcome in the profile, on the server
 * and with the trackers. A win goes through bookWin and a loss through bookLoss; after either, a
 * record and a log go to the server. Several steps of a win read the highest level from the
 * profile and count on it including this win already. Work that finishes later hangs on
 * programOwner() and carries copies of its values, so it does not depend on the level.
 */
#include "ormelin/game/level/result/LevelResultBooking.h"

#include "ormelin/data/Coins.h"
#include "ormelin/data/LevelData.h"
#include "ormelin/data/UserLastActionData.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/goal/LevelAlmostWinUtil.h"
#include "ormelin/game/word/WordsMetricController.h"
#include "ormelin/map/MapController.h"
#include "ormelin/map/MapModel.h"
#include "ormelin/mobile/google/AchievementsController.h"
#include "ormelin/mobile/marketing/AppsFlyerController.h"
#include "ormelin/mobile/marketing/AppsFlyerEventData.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingController.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "ormelin/ranking/RankingModel.h"
#include "ormelin/ui/UserInterfaceEvent.h"
#include "ormelin/ui/UserInterfaceType.h"
#include "platform/tween/Tween.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

// The top bar counts up as the first gold bar reaches it.
constexpr double GOLD_DISPLAY_DELAY = 1.6;

// By the highest level that the win has unlocked.
constexpr std::pair<int, std::string_view> FUNNEL_EVENTS[] = {
    {2, AppsFlyerEventData::LEVEL_001_COMPLETE},
    {7, AppsFlyerEventData::LEVEL_006_COMPLETE},
    {11, AppsFlyerEventData::LEVEL_010_COMPLETE},
    {21, AppsFlyerEventData::LEVEL_020_COMPLETE},
};

void payStars(const LevelModel& level)
{
    // Takes the stars held before the play into account, so a replay that brings nothing new gives
    // 0 and neither pays nor updates the display.
    const int gold = Coins::getTotalStarBonusByAmountAndDif(level.stars(), level.initialStars);
    if (gold == 0) {
        return;
    }
    // The coins are booked at once; only the display waits, so leaving the screen early does not
    // cost the player the gold.
    UserDataController::getInstance().changeCoinsAmount(gold, false, true, "level result", level.number);
    delayedCall(GOLD_DISPLAY_DELAY, {programOwner(), [gold] {
                                         EventBroadcaster::broadcastEvent(UserInterfaceEvent(
                                             UserInterfaceEvent::UPDATE_VALUE, UserInterfaceType::GOLD, gold));
                                     }});
}

void raiseStored(const std::string& key, int value)
{
    // The stored value can only rise: with 2 stored, a 3 replaces it and a 1 is ignored.
    if (value > States::getData(key).toInt()) {
        States::setData(key, value);
    }
}

// What the server does not take stays on the device, from where the next snapshot carries it.
void saveOnServer(const LevelModel& level)
{
    GameRequestController::LevelResult result;
    result.stageID = level.id;
    result.number = std::to_string(level.number);
    result.points = level.currentPoints;
    result.stars = level.stars();
    result.lastPlayedLevel = result.number;

    const int maxLevel = UserDataController::profile().maxLevel();
    // The section belongs to the highest level, not to the level just played.
    result.sectionID = std::to_string(LevelData::sectionOf(maxLevel));
    // Sent only when the level played is the one just below the highest. With a highest level of
    // 13, a win on level 12 sends it and a win on level 5 does not.
    if (maxLevel == level.number + 1) {
        result.maxLevel = std::to_string(maxLevel);
    }
    // A reply whose saved count is zero or less makes the device keep the stars and points itself.
    // The result is captured whole, because the level may be gone when the reply comes.
    GameRequestController::getInstance().syncLevelResults(
        result, {programOwner(), [result](const Value& reply) {
                     if (reply["saved"].toInt() <= 0) {
                         raiseStored(States::key(States::LEVEL_STARS, result.stageID), result.stars);
                         raiseStored(States::key(States::LEVEL_MAX_POINTS, result.stageID), result.points);
                     }
                 }});
}

void updateRanking(const LevelModel& level)
{
    // A level without a ranking is passed over.
    if (const auto ranking = RankingController::getInstance().getRankinByLevelID(level.id)) {
        ranking->updateMainUserPoints(UserDataController::profile().id, level.currentPoints);
    }
}

// The highest level itself never falls, and stays one past the last.
void keepMapOnLastSection()
{
    const auto& map = MapController::getInstance().model;
    // Once the last level is won, the highest level points past the end and has no section of its
    // own, so the map is held on the last one. The map may not exist, hence the test.
    if (map && UserDataController::profile().maxLevel() > LevelData::MAX_LEVEL) {
        map->setCurrentSectionID(std::to_string(LevelData::MAX_SECTION));
    }
}

void trackFunnel()
{
    for (const auto& [maxLevel, event] : FUNNEL_EVENTS) {
        // Asks for an exact match, so at most one event goes out: a highest level of 7 reports the
        // sixth level as complete, while 8 reports nothing.
        if (UserDataController::profile().maxLevel() == maxLevel) {
            AppsFlyerController::getInstance().trackEvent(event, "", true);
        }
    }
}

void bookWin(LevelModel& level)
{
    auto& user = UserDataController::getInstance();
    level.refreshMaxPoints(level.currentPoints);
    user.changeHeartsAmount(1);
    payStars(level);
    // Ranking and level result depend on the Facebook data; the record and the log in book() are
    // sent regardless.
    if (RankingGlobal::hasFacebookData) {
        updateRanking(level);
        saveOnServer(level);
    }
    keepMapOnLastSection();
    if (level.isBoss()) {
        AchievementsController::getInstance().addDefeatedOwl();
    }
    WordsMetricController::getInstance().send();
    LevelController::getInstance().trackLevelWin(level.id);
    user.saveLastAction(level.number, UserLastActionData::COMPLETE_INDEX, UserLastActionData::COMPLETE_ACTION);
    trackFunnel();
}

void bookLoss(LevelModel& level)
{
    // Undoes what the play has earned: the current stars drop to none, and the best falls back to
    // the number held at the start.
    level.setStars(0);
    level.setMaxStars(level.initialStars);
    UserDataController::getInstance().saveLastAction(level.number, UserLastActionData::LOST_INDEX,
                                                     UserLastActionData::LOST_ACTION);
}

} // namespace

void LevelResultBooking::book(LevelModel& level)
{
    // Must be set before the server calls below, which pass it on.
    level.wasLost = !level.goalsAchieved();
    if (level.wasLost) {
        bookLoss(level);
    } else {
        bookWin(level);
    }
    auto& server = GameRequestController::getInstance();
    server.saveRecord(toInt(level.id), level.wasLost, LevelAlmostWinUtil::isAlmostWin);
    server.saveLevelLog(toInt(level.id), level.wasLost, LevelAlmostWinUtil::isAlmostWin);
}

} // namespace ormelin
