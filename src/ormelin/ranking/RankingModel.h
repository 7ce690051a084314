#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// One row of a level's ranking.
struct RankingItemModel {
    // False for a row that is to be dropped.
    bool deserialize(const Value& row);

    // On the game server.
    std::string id;
    std::string facebookId;
    std::string name;
    std::string pic;

    // The best is 1.
    int position = 0;
    int points = 0;
};

// The best points of the player and the friends on one level.
class RankingModel {
public:
    void deserialize(const Value& ranking);

    // Highest first, and numbered. Equal rows keep their order.
    void sortVector();

    // After a win: raises the player's row, or adds one, and notes whom that has passed.
    void updateMainUserPoints(std::string_view userId, int points);

    // The player's row, or null.
    const RankingItemModel* getMainUserEntry() const;

    std::string levelID;
    std::vector<RankingItemModel> vItem;

    bool mainCharacterPassedFriend = false;
    int mainCharacterPassedDifference = 0;
    RankingItemModel mainCharacterPassedFriendModel;
};

} // namespace ormelin
