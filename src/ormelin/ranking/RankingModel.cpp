/*
 * Turns the server's reply into rows ordered by points, and later moves the player's row up after
 * a win. Each change of points must be followed by sortVector, since places are derived from the
 * order of the rows. A model is filled once per reply, and updateMainUserPoints leaves a note of
 * whom the player overtook.
 */
#include "ormelin/ranking/RankingModel.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/mobile/facebook/FacebookUtil.h"
#include "ormelin/ranking/RankingGlobal.h"

#include <algorithm>

namespace ormelin {

bool RankingItemModel::deserialize(const Value& row)
{
    id = row["user_id"].toText();
    if (RankingGlobal::hasFacebookData) {
        // When the player is signed in, a row without a Facebook id is dropped. For a guest the id
        // is not read at all and stays empty.
        if (row["facebook_id"].isNone()) {
            return false;
        }
        facebookId = row["facebook_id"].toText();
    }
    name = row["name"].toText();
    pic = FacebookUtil::getPicURL(facebookId);
    // Within a RankingModel this value is provisional: sortVector numbers the rows anew.
    position = row["position"].toInt();
    points = row["value"].toInt();
    return true;
}

void RankingModel::deserialize(const Value& ranking)
{
    levelID = ranking["level_id"].toText();
    // Rows are added to those already present, so this should run on a fresh model, as
    // RankingController does.
    for (const Value& row : ranking["users"].list()) {
        if (RankingItemModel item; item.deserialize(row)) {
            vItem.push_back(std::move(item));
        }
    }
    sortVector();
}

void RankingModel::sortVector()
{
    std::ranges::stable_sort(vItem, std::greater(), &RankingItemModel::points);
    int position = 0;
    for (RankingItemModel& item : vItem) {
        // Ties get different places: 300, 500 and 500 points become 500 at 1, 500 at 2 and 300 at
        // 3.
        item.position = ++position;
    }
}

// Compares the player's place before and after the new points. With rows of 500, 400 and the
// player's 300, a score of 450 moves the player from index 2 to 1, so the difference is 1 and the
// friend passed is the one with 400.
void RankingModel::updateMainUserPoints(std::string_view userId, int points)
{
    const UserDataModel& player = UserDataController::profile();
    const bool isSignedIn = RankingGlobal::hasFacebookData;

    size_t oldPlace = vItem.size();
    for (size_t place = 0; place < vItem.size(); ++place) {
        if (RankingItemModel& item = vItem[place];
            item.id == userId || (isSignedIn && item.facebookId == player.facebookId)) {
            // A worse score never lowers the stored best.
            item.points = std::max(item.points, points);
            oldPlace = place;
        }
    }
    // With no row found, oldPlace is the old row count, which is also the index of the row added
    // here. A new player therefore counts as starting from last place.
    if (oldPlace == vItem.size()) {
        RankingItemModel& added =
            vItem.emplace_back(RankingItemModel{.id = player.id, .name = player.name, .points = points});
        if (isSignedIn) {
            added.facebookId = player.facebookId;
            added.pic = FacebookUtil::getPicURL(player.facebookId);
        }
    }
    sortVector();

    if (const RankingItemModel* own = getMainUserEntry()) {
        // Positions start at 1 and indexes at 0. The fields below are written only on a move up;
        // otherwise they stay as they were.
        if (const auto newPlace = static_cast<size_t>(own->position - 1); newPlace < oldPlace) {
            mainCharacterPassedFriend = true;
            mainCharacterPassedDifference = static_cast<int>(oldPlace - newPlace);
            // The row right below the player is the best of those just passed. It exists because
            // newPlace is smaller than oldPlace.
            mainCharacterPassedFriendModel = vItem[newPlace + 1];
        }
    }
}

// The pointer leads into vItem, so sorting or adding rows makes it stale.
const RankingItemModel* RankingModel::getMainUserEntry() const
{
    const auto own = std::ranges::find(vItem, UserDataController::profile().facebookId, &RankingItemModel::facebookId);
    return own == vItem.end() ? nullptr : &*own;
}

} // namespace ormelin
