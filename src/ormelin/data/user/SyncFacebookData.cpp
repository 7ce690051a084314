/*
 * Builds the progress record for the server from the values in States, with one entry for each
 * level below the player's highest.
 */
#include "ormelin/data/user/SyncFacebookData.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/mobile/persist/States.h"

namespace ormelin {

namespace {

constexpr int FIRST_GATE = 41;
constexpr int GATE_GAP = 20;

} // namespace

Value SyncFacebookData::getMobileToFacebook()
{
    if (!LevelController::getInstance().model) {
        return {};
    }
    const int maxLevel = States::getData(States::USER_DATA_MAX_LEVEL).toInt();
    List stages;
    // A highest level of 43 gives stages 1 to 42; with 0 or 1 the list is empty.
    for (int level = 1; level < maxLevel && level <= LevelData::MAX_LEVEL; ++level) {
        const std::string id = std::to_string(level);
        Record stage{{"stage", id},
                     {"points", States::getData(States::key(States::LEVEL_MAX_POINTS, id))},
                     {"stars", States::getData(States::key(States::LEVEL_STARS, id))}};
        // In this game no friend ever helps to open a gate.
        if (level >= FIRST_GATE && level % GATE_GAP == 1) {
            // Sent as text and not as a boolean, just as the stage's number is.
            stage["unlocked"] = "false";
        }
        stages.emplace_back(std::move(stage));
    }
    return Record{{"max_level", maxLevel}, {"stages", std::move(stages)}};
}

} // namespace ormelin
