#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class LevelModel;

// The models of all levels by id. The player's record, the sections and the level files feed it, in any order.
class LevelsModel {
public:
    // From a section's list of levels.
    void deserialize(const List& entries);

    // A new model, in place of any other of that id. One that `isStored` writes its record to the device's store.
    std::shared_ptr<LevelModel> alocateLevelModelByID(std::string_view id, bool isStored = false);

    // Applies a level file to the model of its id. Throws FormatError for a file that describes no level.
    std::shared_ptr<LevelModel> addDetails(const Value& file);

    // Null when there is none.
    std::shared_ptr<LevelModel> getLevelModelByID(std::string_view id) const;
    std::shared_ptr<LevelModel> getCurrentLevelModel() const;

    // Empty when no level has the number.
    std::string getIDByNumber(int number) const;
    bool canReachLevel(int number) const;

private:
    std::shared_ptr<LevelModel> findOrAdd(std::string_view id);

    std::map<std::string, std::shared_ptr<LevelModel>, std::less<>> levels_;
};

} // namespace ormelin
