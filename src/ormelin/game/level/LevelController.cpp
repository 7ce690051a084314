/*
 * Takes a level from the map through its play and off the screen again. showDetail() sets
 * currentLevelID, which the file names and the ranking then use; once the file is loaded,
 * onLoadDetailComplete() applies it to the model and opens the detail window. initLevel() resets
 * the current level's model and builds the view and panel from it. Board events then pass through
 * the notify methods to LevelProgress, and end tests to LevelEnding. Two scopes bound the
 * callbacks: one lasts while the window is open, the other until the next play starts.
 */
#include "ormelin/game/level/LevelController.h"

#include "ormelin/data/Resource.h"
#include "ormelin/data/Settings.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/error/BrokenFileView.h"
#include "ormelin/game/booster/BoosterController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/LevelsModel.h"
#include "ormelin/game/level/MobileLevelBackGround.h"
#include "ormelin/game/level/data/MobileLevelDataView.h"
#include "ormelin/game/level/detail/LevelDetailEvent.h"
#include "ormelin/game/level/detail/MobileLevelDetailView.h"
#include "ormelin/game/level/flow/LevelEnding.h"
#include "ormelin/game/level/flow/LevelProgress.h"
#include "ormelin/game/level/flow/SeventhSlot.h"
#include "ormelin/game/level/goal/LevelAlmostWinUtil.h"
#include "ormelin/game/level/piece/PieceScoreValue.h"
#include "ormelin/game/level/result/LevelResultController.h"
#include "ormelin/game/level/rules/LevelPieceUtil.h"
#include "ormelin/game/level/view/MobileLevelActionsView.h"
#include "ormelin/game/level/window/LevelWrongWordView.h"
#include "ormelin/game/level/window/PieceJokerSelectView.h"
#include "ormelin/game/power/PowersController.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "ormelin/game/word/WordsMetricController.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/mobile/MobileButtonEvent.h"
#include "ormelin/mobile/marketing/AppsFlyerController.h"
#include "ormelin/mobile/marketing/AppsFlyerEventData.h"
#include "ormelin/mobile/rating/RatingData.h"
#include "ormelin/mobile/tracking/GameAnalyticsController.h"
#include "ormelin/mobile/words/MobileWordsController.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/ranking/RankingController.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Stage.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/file/JSONManager.h"
#include "velloqengine/net/content/ResourceManager.h"
#include "velloqengine/utils/DateUtil.h"

namespace ormelin {

namespace {

constexpr double POLL_SECONDS = 0.1;
constexpr double PRELOAD_DELAY = 5;
// The steps of a level by which the player's last action is ordered.
constexpr int MAP_STEP = 1;
constexpr int START_STEP = 3;

// The name is also the key under which the file is loaded, read back and dropped, so all three
// must build it here. Level "7" gives the prefix followed by 007.
std::string resourceOf(std::string_view levelId)
{
    return fmt::format("{}{:03}", Resource::LEVEL, toInt(levelId));
}

std::string fileOf(std::string_view levelId)
{
    return "json/levels/" + resourceOf(levelId) + ".json";
}

void trackProgression(std::string_view action, int level)
{
    GameAnalyticsController::getInstance().trackProgressionEvent(action, fmt::format("Level_{:03}", level));
}

// A replay can run on the same model object, so what the last play left in it is cleared here.
// This must come before the panel is built and before the boosters begin, since extra moves are
// added onto the value set here.
void resetPlay(LevelModel& level)
{
    level.currentPoints = 0;
    level.setStars(0);
    level.setChallengeCurrentValue(level.challengeValue);
    level.resetGoalsProgres();
    LevelPieceUtil::setWeight(LanguageData::LANGUAGE);
    PieceScoreValue::init(LanguageData::LANGUAGE);
}

} // namespace

LevelController::LevelController(Key key)
    : Singleton(key), progress_(std::make_unique<LevelProgress>(*this)), ending_(std::make_unique<LevelEnding>(*this)),
      seventhSlot_(std::make_unique<SeventhSlot>())
{
}

// Defined here because the header only declares the helper classes, and unique_ptr needs them
// complete to delete them.
LevelController::~LevelController() = default;

// Creates the list on first use, so the section's list and the player's records may arrive in
// either order.
LevelsModel& LevelController::levels()
{
    if (!model) {
        model = std::make_shared<LevelsModel>();
    }
    return *model;
}

void LevelController::setData(const Value& entries)
{
    levels().deserialize(entries.list());
}

void LevelController::setUserInitData(const List& entries, bool isStored)
{
    LevelsModel& known = levels();
    for (const Value& entry : entries) {
        const std::string id = entry["level_id"].toText();
        // The isStored flag matters only for a level created here; a known one just takes the
        // record.
        const auto level = known.getLevelModelByID(id);
        (level ? level : known.alocateLevelModelByID(id, isStored))->deserializeUserInitData(entry);
    }
}

std::string LevelController::getIDByNumber(int number) const
{
    return model ? model->getIDByNumber(number) : "";
}

void LevelController::showDetail(const std::string& levelID)
{
    if (detail) {
        return;
    }
    // While the map is locked this tries again every 0.1 seconds, with its own copy of the id.
    if (!MobileMapScreen::isEnable) {
        delayedCall(POLL_SECONDS, {this, [this, levelID] { showDetail(levelID); }});
        return;
    }
    const auto level = levels().getLevelModelByID(levelID);
    if (!level) {
        throw std::invalid_argument("there is no level " + levelID);
    }
    currentLevelID = levelID;
    level->initialStars = level->maxStars();
    isQuit = false;
    UserDataController::getInstance().saveLastAction(level->number, MAP_STEP, "map");
    loadLevel({this, &LevelController::onLoadDetailComplete});
}

void LevelController::loadLevel(const Callback<>& callback)
{
    BrokenFileView::guard(BrokenFileView::Kind::level, [&] {
        JSONManager::getInstance().load(fileOf(currentLevelID), resourceOf(currentLevelID), callback);
    });
}

std::shared_ptr<LevelModel> LevelController::addDetailsToCurrentLevel()
{
    const bool isRead = BrokenFileView::guard(BrokenFileView::Kind::level, [this] {
        const Value& file = ResourceManager::getInstance().retrieve(resourceOf(currentLevelID));
        // Another level's file would leave this one without a board.
        if (!file.isNone() && !file["id"].isNone() && toInt(file["id"].toText()) != toInt(currentLevelID)) {
            throw FormatError(fmt::format("{} holds level {}", fileOf(currentLevelID), file["id"].toText()));
        }
        // The path is put in front of the message, so that the report names the file.
        try {
            levels().addDetails(file);
        } catch (const FormatError& error) {
            throw FormatError(fileOf(currentLevelID) + ": " + error.what());
        }
    });
    // The model is set by now, because a read that succeeded went through levels().
    return isRead ? model->getCurrentLevelModel() : nullptr;
}

void LevelController::onLoadDetailComplete()
{
    // Two choices made before the first load ends can both arrive here; the later one finds the
    // window open and stops.
    if (detail) {
        return;
    }
    const auto level = addDetailsToCurrentLevel();
    if (!level) {
        return;
    }
    // Waits in steps of 0.1 seconds. Each step starts again from the top, and so notices a window
    // opened meanwhile.
    if (RatingData::isRatingOpened) {
        delayedCall(POLL_SECONDS, {this, &LevelController::onLoadDetailComplete});
        return;
    }
    // The window's art, or a goal that it cannot show.
    if (!BrokenFileView::guard(BrokenFileView::Kind::level, [&] { detail = MobileLevelDetailView::create(level); })) {
        detail = nullptr;
        return;
    }
    // The window can be read unchecked, because destroyDetail() drops this scope's callbacks
    // before it empties the pointer.
    const auto showRanking = [this] {
        RankingController::getInstance().loadAndShowRankinByLevelID(currentLevelID, detail->rankingMc);
    };
    delayedCall(Settings::TIME_STEP, {&whileDetailOpen_, showRanking});
    EventBroadcaster::addEventListener(LevelDetailEvent::CLOSE, {&whileDetailOpen_, [this] { onCloseDetail(); }});
    // The copy keeps the window alive during close(), which can lead to onCloseDetail() and so to
    // the emptying of the member.
    EventBroadcaster::addEventListener(MobileButtonEvent::BACK,
                                       {&whileDetailOpen_, [this] { std::shared_ptr(detail)->close(); }});
}

void LevelController::onCloseDetail()
{
    destroyDetail();
    RankingController::getInstance().destroy();
}

void LevelController::destroyDetail()
{
    // The order matters: the listeners go first, so that the closing window does not call back in,
    // and the member is emptied before the window hides, so that it already counts as closed.
    whileDetailOpen_.dropCallbacks();
    if (const auto window = std::move(detail)) {
        window->allowHide ? window->hide() : window->destroy();
    }
}

void LevelController::initLevel()
{
    const auto level = levels().getCurrentLevelModel();
    if (!level) {
        throw std::invalid_argument("there is no level " + currentLevelID);
    }
    MobileWordsController::getInstance().requireDictionary();
    // Ends what the last play left waiting, such as a late instance reply or the preload.
    // destroy() does not drop this scope, so both can still arrive after the level has left the
    // screen.
    play_.dropCallbacks();
    progress_->reset();
    // Set before requestInstance(), startLesson() and trackLevelStart(), which read it.
    currLevelModel = level;
    resetPlay(*level);
    MobileLevelBackGround::create(LevelData::sectionOf(level->number));
    requestInstance();
    UserDataModel& profile = UserDataController::profile();
    // This never lowers the value: 7 with a maxLevel of 9 becomes 9, and 9 with a maxLevel of 7
    // stays 9.
    profile.setPrevLevel(std::max(profile.prevLevel(), profile.maxLevel()));

    view = LevelView::create(level);
    data = MobileLevelDataView::create(level);
    // Comes after the panel is built, as boosters such as the extra moves refresh it.
    BoosterController::getInstance().beginPlay(level, data);
    GameRequestController::getInstance().syncMetricsLastTimeEnteredLevel(
        fmt::format("ID: {} At: {}", level->id, DateUtil::dateToString(Date::now())));
    ending_->reset();
    UserDataController::getInstance().changeHeartsAmount(-1);

    startLesson();
    LevelAlmostWinUtil::start(*level);
    if (profile.maxLevel() > 1) {
        PowersController::getInstance().init(*level);
    } else {
        // From the second level on, the goal pop-up lifts the last play's lock as it closes.
        GpuGlobal::CONTAINER->setTouchable(true);
    }
    trackLevelStart();
    delayedCall(PRELOAD_DELAY, {&play_, [] { LevelResultController::getInstance().loadExtraAssets(); }});
}

void LevelController::requestInstance()
{
    // Empty until the server answers, so that the id of an earlier play is not taken for this
    // one's.
    currLevelModel->levelInstanceId.clear();
    const auto keepId = [level = currLevelModel](const Value& reply) {
        if (const Value& id = reply["instance_id"]; !id.isNone()) {
            level->levelInstanceId = id.toText();
        }
    };
    GameRequestController::getInstance().generateInstance({&play_, keepId});
}

void LevelController::startLesson()
{
    TutorialController::getInstance().initGame(currLevelModel->number);
    if (UserDataController::profile().maxLevel() == 1) {
        delayedCall(Settings::TIME_STEP, {&play_, [] { TutorialController::getInstance().create(); }});
    }
}

void LevelController::trackLevelStart()
{
    static constexpr std::pair<int, std::string_view> FUNNEL[] = {{2, AppsFlyerEventData::LEVEL_002_START},
                                                                  {21, AppsFlyerEventData::LEVEL_021_UNLOCK}};
    const int number = currLevelModel->number;
    trackProgression("Start", number);
    // The test is on the profile's maxLevel, not on the level played: a replay of level 5 at a
    // maxLevel of 21 sends the second event.
    for (const auto& [maxLevel, event] : FUNNEL) {
        if (UserDataController::profile().maxLevel() == maxLevel) {
            AppsFlyerController::getInstance().trackEvent(event, "", true);
        }
    }
    WordsMetricController::getInstance().startTrack(number);
    UserDataController::getInstance().saveLastAction(number, START_STEP, "start");
}

void LevelController::destroy()
{
    PieceJokerSelectView::dismiss();
    LevelWrongWordView::dismiss();
    TutorialController::getInstance().endGame();
    if (view) {
        // The pointer is cleared right after hide(), even if the view is still sliding out, so
        // that code testing it sees no level on screen.
        view->hide();
        view = nullptr;
    }
    // The level's windows that were drawn ahead and did not show will not show now.
    vec::Stage::instance()->forgetDrawnAhead();
    // Null here means that no play has built a panel yet. Otherwise the panel stays in the member
    // after it is hidden, and its stars are still read from it below.
    if (!data) {
        return;
    }
    data->hide();
    if (const auto level = levels().getCurrentLevelModel()) {
        level->setStars(data->getStarsAmount());
    }
}

void LevelController::destroyBG()
{
    MobileLevelBackGround::destroy();
}

void LevelController::forgetLevel()
{
    JSONManager::getInstance().forget(resourceOf(currentLevelID));
    if (currLevelModel) {
        currLevelModel->forgetLayout();
    }
}

void LevelController::closePowersMenu()
{
    if (view && view->actions && view->actions->isPowersOpen()) {
        view->actions->onTriggeredPowers();
    }
}

void LevelController::buySeventhSlot()
{
    // Needs a play to have begun, since currLevelModel gives the level's number.
    seventhSlot_->buy(currLevelModel->number);
}

void LevelController::notifyPieceMatch(char letter, Point position)
{
    progress_->countLetter(letter, position);
}

void LevelController::notifyIlusionExplode(Point position)
{
    progress_->countIllusion(position);
}

void LevelController::notifyMoveStart()
{
    progress_->startMove();
}

void LevelController::notifyWordMatch(std::string_view word)
{
    progress_->countWord(word);
}

void LevelController::notifyObjectFit(Point position)
{
    progress_->countHat(position);
}

void LevelController::notifyBoxBroken(Point position)
{
    progress_->countBox(position);
}

void LevelController::addPoints(int amount)
{
    progress_->addPoints(amount);
}

void LevelController::destroyRemove(Cell cell)
{
    progress_->hitObstacle(cell);
}

void LevelController::notifyRemoveBroken(Point position, int layers)
{
    progress_->countMoss(position, layers);
}

void LevelController::checkLevelEnded(double delay)
{
    ending_->test(delay);
}

void LevelController::holdInput()
{
    if (view) {
        ending_->holdInput();
    }
}

void LevelController::continueGame(bool isAccepted, bool discountHeart)
{
    // The offer is forgotten first, whichever way it was answered.
    LevelResultController::getInstance().continueView = nullptr;
    isAccepted ? ending_->playOn() : ending_->giveUp(discountHeart);
}

void LevelController::showResult(bool allowHeartDiscount)
{
    LevelResultController::getInstance().init(levels().getCurrentLevelModel(), allowHeartDiscount);
}

bool LevelController::canQuit() const
{
    // The flags cover different moments: after the last move isGameOver() can already hold while
    // the end test that sets the level's outcome is still to run.
    return view && !isLevelEnded && !ending_->isLossPending() && !(currLevelModel && currLevelModel->isGameOver());
}

void LevelController::trackLevelWin(std::string_view levelId)
{
    trackProgression("Complete", toInt(levelId));
}

void LevelController::trackLevelLost(std::string_view levelId)
{
    trackProgression("Fail", toInt(levelId));
}

// Analytics receive a level that was quit as a "Fail", just like a lost one.
void LevelController::trackLevelQuit(std::string_view levelId)
{
    trackLevelLost(levelId);
}

} // namespace ormelin
