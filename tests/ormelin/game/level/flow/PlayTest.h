#pragma once

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "platform/core/Json.h"
#include "support/HostTest.h"
#include "velloqengine/net/content/ResourceManager.h"

#include <algorithm>

namespace ormelin {

// The real game in a level of the test's own, for a player past the lessons.
struct PlayTest : support::HostTest {
    static constexpr int LEVEL = 24;
    static constexpr int GOLD = 5000;

    void startOnMap()
    {
        startWith({{"ormelin_user_data_max_level", LEVEL},
                   {"ormelin_map_current_section_id", "3"},
                   {"ormelin_user_data_coins", GOLD}});
    }

    // The fields are JSON members that add to, or replace, those of an empty level of five moves.
    void play(std::string_view fields)
    {
        touchPlay(fields);
        driver.wait(9);
        ASSERT_TRUE(levels.view);
    }

    // Up to the touch on Play, the level not yet built.
    void touchPlay(std::string_view fields)
    {
        Value file = parseJson(R"({"id": "24", "goals": [{"type": "words", "amount": 9}], "chars": "CATSERONDLIP",
            "challenge_type": "plays", "challenge_value": 5, "stars_points": [300, 2000, 9000],
            "layout": [[0, 0, 0], [0, "s", 0], [0, 0, 0]]})");
        Record merged = file.record();
        const Value changes = parseJson(fmt::format("{{{}}}", fields));
        for (const auto& [key, value] : changes.record()) {
            merged[key] = value;
        }
        ResourceManager::getInstance().store("level_024", merged);
        startOnMap();
        driver.tapWhenReady("level_24", 20);
        driver.tapWhenReady("$play");
    }

    LevelModel& level() const { return *levels.currLevelModel; }
    int progress(int goal = 0) const { return level().vGoals.at(goal).current; }
    bool shows(std::string_view window) const { return std::ranges::count(driver.windows(), window) > 0; }

    PiecePtr tileAt(Cell cell) const
    {
        const Pieces& board = levels.view->vPiecesGrid;
        const auto found = std::ranges::find(board, cell, &PieceModel::grid);
        return found == board.end() ? nullptr : *found;
    }

    LevelController& levels = LevelController::getInstance();
};

} // namespace ormelin
