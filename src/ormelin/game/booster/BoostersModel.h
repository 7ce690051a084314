#pragma once

#include "ormelin/game/booster/BoosterModel.h"

namespace ormelin {

class LevelModel;
struct BoosterTarget;

// The five boosters, of which a level offers three.
class BoostersModel {
public:
    using Offer = std::array<std::shared_ptr<BoosterModel>, 3>;

    // Builds them anew over the present inventory, to which it adds the starting units of those that it lacks.
    void setData();

    // In slot order, locked or not.
    Offer getBoostersByLevel(const LevelModel& level) const;
    // Null for a name that is no booster.
    std::shared_ptr<BoosterModel> getBoosterByName(std::string_view name) const;
    bool isBoosterActiveDuringGame(std::string_view name) const;

    // Whether the gold covers the selected boosters that have no units. With `createWarning` they are then charged,
    // or else the store opens.
    bool isBoosterOk(const LevelModel& level, bool createWarning = true) const;
    // Lets the level's selected boosters act, for a unit each. They stay selected.
    void executeBoosters(const BoosterTarget& target);

private:
    std::map<std::string, std::shared_ptr<BoosterModel>, std::less<>> boosters_;
};

} // namespace ormelin
