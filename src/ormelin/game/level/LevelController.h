#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class LevelDetailView;
class LevelsModel;

// The level list and the level being played.
class LevelController : public Singleton<LevelController> {
public:
    using Singleton::Singleton;

    void setData(const Value& levels);

    // With `isStored` new levels write their records to the device's store.
    void setUserInitData(const List& entries, bool isStored = false);

    std::string getIDByNumber(int number) const;
    void loadLevel(const Callback<>& callback);
    void addDetailsToCurrentLevel();

    // Closes the powers menu of the level screen, if it is open.
    void closePowersMenu();

    std::shared_ptr<LevelsModel> model;
    std::shared_ptr<LevelDetailView> detail;
    std::string currentLevelID;
    bool isLevelEnded = false;
};

} // namespace ormelin
