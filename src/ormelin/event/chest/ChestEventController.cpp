/*
 * Runs the chest event from joining it to granting its rewards. init() picks the event and asks
 * for the saved progress, whose reply sets levelBase_, the level from which the chests are
 * counted. show() waits for that base and for the map, then placeMarkers() puts up the markers and
 * grants a chest that has just been reached. In markers_ a null entry means that the chest is not
 * on the map, which the other methods test before they touch it.
 */
#include "ormelin/event/chest/ChestEventController.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/data/Screen.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/event/EventController.h"
#include "ormelin/event/chest/ChestEventMapItemView.h"
#include "ormelin/event/chest/ChestEventView.h"
#include "ormelin/event/chest/ChestRewardUtil.h"
#include "ormelin/game/inventory/InventoryController.h"
#include "ormelin/game/inventory/InventoryItemModel.h"
#include "ormelin/map/MapController.h"
#include "ormelin/map/MobileMapScreen.h"
#include "ormelin/map/section/SectionController.h"
#include "ormelin/map/section/SectionsView.h"
#include "ormelin/net/GameRequestController.h"
#include "ormelin/test/ABTestController.h"
#include "platform/tween/Tween.h"
#include "velloqengine/core/ScreenManager.h"
#include "velloqengine/device/DeviceUtil.h"

#include <algorithm>

namespace ormelin {

namespace {

// Counted from levelBase_: with a base of 20 the chests stand at levels 22, 24 and 28.
constexpr int LEVELS_AHEAD[ChestRewardUtil::CHESTS] = {2, 4, 8};
constexpr int FIRST_LEVEL = 16;
constexpr double GRANT_STAGGER = 0.2;

void grant(std::string_view name)
{
    if (name == PowerNames::HINT) {
        return;
    }
    InventoryController& inventory = InventoryController::getInstance();
    inventory.create(name, InventoryController::STARTING_UNITS);
    if (const auto item = inventory.findItem(name)) {
        item->changeQuantity(1);
    }
}

} // namespace

void ChestEventController::init()
{
    const auto event = EventController::getInstance().getEventByType("chest");
    // Nothing is found until EventController has its entries, so a call before that has to be
    // repeated. Once event_ is set, further calls do nothing.
    if (!DeviceUtil::isTouch && !event_ && event && event->canStart()) {
        event_ = event;
        GameRequestController::getInstance().getProgress({this, &ChestEventController::onProgress});
    }
}

void ChestEventController::onProgress(const Value& reply)
{
    if (!event_ || !reply["progress"].isList()) {
        return;
    }
    for (const Value& item : reply["progress"].list()) {
        if (item["event_id"].toText() == event_->id) {
            levelBase_ = std::clamp(item["progress"]["level"].toInt(), 0, LevelData::MAX_LEVEL);
            progress_ = item["progress"].record();
        }
    }
    // An empty list means that nothing has been saved yet. The player joins at the highest level
    // reached, once the profile is there to tell it, and saving that level keeps the chests in
    // place as the player moves on.
    if (reply["progress"].list().empty()) {
        callWhen([] { return UserDataController::getInstance().model != nullptr; },
                 {this, [this] {
                      levelBase_ = UserDataController::profile().maxLevel();
                      progress_ = {{"level", levelBase_}};
                      saveProgress();
                  }});
    }
}

void ChestEventController::saveProgress() const
{
    if (!event_) {
        return;
    }
    GameRequestController::getInstance().saveProgress(event_->id, progress_);
}

void ChestEventController::show()
{
    if (!event_ || UserDataController::profile().maxLevel() < FIRST_LEVEL ||
        !ABTestController::getInstance().isInTestGroup(AB_TEST)) {
        return;
    }
    const auto isReady = [this] {
        // A base of 0 means that the progress is not known yet, and no chest level can be worked
        // out.
        return levelBase_ > 0 && ScreenManager::getInstance().getCurrentScreenId() == Screen::MAP &&
               SectionController::getInstance().view;
    };
    // Drops the wait of an earlier call, so that repeated calls do not place the markers several
    // times.
    showing_.dropCallbacks();
    callWhen(isReady, {&showing_, [this] { placeMarkers(); }});
}

void ChestEventController::placeMarkers()
{
    if (!event_) {
        return;
    }
    const UserDataModel& profile = UserDataController::profile();
    SectionsView& sections = *SectionController::getInstance().view;
    markers_.assign(ChestRewardUtil::CHESTS, nullptr);
    for (int index = 0; index < ChestRewardUtil::CHESTS; ++index) {
        const auto button = sections.boundsOf(getLevelById(index));
        // Measured against the previous level, not the highest, so that a chest reached by the
        // last step still gets its marker. With a base of 20 and a step from 21 to 22, chest 0 is
        // placed here and then granted below.
        if (button && profile.prevLevel() < getLevelById(index) && index != lastRewarded_ &&
            event_->secondsRemaining() > 0) {
            markers_[index] = std::make_shared<ChestEventMapItemView>(
                *event_, *MapController::getInstance().screen->sprite, index, getLevelById(index));
        }
    }
    if (indexOfLevel(profile.maxLevel()) < 0) {
        sections.refreshIndexOfButtonWithArrow();
    }
    if (hasChest(profile.maxLevel(), profile.prevLevel())) {
        saveChestReward(profile.maxLevel());
    }
}

bool ChestEventController::hasChest(int maxLevel, int prevLevel) const
{
    const int index = indexOfLevel(maxLevel);
    // The markers are indexed last, once they are known to be placed and the index is not -1.
    return maxLevel != prevLevel && !markers_.empty() && index >= 0 && index != lastRewarded_ && markers_[index];
}

void ChestEventController::saveChestReward(int level)
{
    const int index = indexOfLevel(level);
    if (!event_ || index < 0 || markers_.empty() || !markers_[index]) {
        return;
    }
    double delay = 0;
    for (const std::string_view name : ChestRewardUtil::REWARD.at(index)) {
        // The items come one after another, at 0, 0.2, 0.4 seconds and so on.
        delayedCall(delay, {this, [name] { grant(name); }});
        delay += GRANT_STAGGER;
    }
    // The entry is emptied as the chest opens, so a second call for the same level stops at the
    // test above.
    std::exchange(markers_[index], nullptr)->open();
    ChestEventView::create(*event_, index, true);

    // Chest 1 over a base of 20 adds "id_1" with 24. The "level" entry is left alone, since the
    // base is read back from it.
    progress_[fmt::format("id_{}", index)] = level;
    saveProgress();
    // Keeps placeMarkers() from putting this chest up again while the profile's previous level
    // still lies below it.
    lastRewarded_ = index;
}

void ChestEventController::refreshIndexByLevel(int level)
{
    if (const int index = indexOfLevel(level); index >= 0 && !markers_.empty() && markers_[index]) {
        markers_[index]->refreshIndex();
    }
}

bool ChestEventController::isLastChest() const
{
    // Looks only at chests 0 and 1: both must be off the map, after the markers have been placed.
    return !markers_.empty() && !markers_[0] && !markers_[1];
}

int ChestEventController::getLevelById(int index) const
{
    // An index outside 0 to 2 gives the base level itself.
    return levelBase_ + (index >= 0 && index < ChestRewardUtil::CHESTS ? LEVELS_AHEAD[index] : 0);
}

int ChestEventController::indexOfLevel(int level) const
{
    // Over a base of 20, level 24 is 4 ahead and gives index 1, while 23 is 3 ahead and gives -1.
    const int* ahead = std::ranges::find(LEVELS_AHEAD, level - levelBase_);
    return ahead == std::end(LEVELS_AHEAD) ? -1 : static_cast<int>(ahead - LEVELS_AHEAD);
}

} // namespace ormelin
