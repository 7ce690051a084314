/*
 * Asks the server for the player's test groups and answers lookups from the last list received.
 */
#include "ormelin/test/ABTestController.h"

#include "ormelin/net/GameRequestController.h"

#include <algorithm>

namespace ormelin {

void ABTestController::init()
{
    GameRequestController::getInstance().getTestGroupData({this, &ABTestController::onReply});
}

bool ABTestController::isInTestGroup(std::string_view testId) const
{
    // An unknown id counts as not in the group, and of duplicates the first decides.
    const auto entry = std::ranges::find(entries_, testId, &ABTestItemModel::id);
    return entry != entries_.end() && entry->group == TEST_GROUP_B;
}

void ABTestController::onReply(const Value& reply)
{
    // A reply without a list keeps the earlier groups, while an empty list clears them.
    if (reply["tests"].isList()) {
        entries_.clear();
        for (const Value& test : reply["tests"].list()) {
            entries_.push_back({test["id"].toText(), test["group"].toText()});
        }
    }
}

} // namespace ormelin
