#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class MobileLevelDetailView;
class LevelModel;
class LevelsModel;
class LevelView;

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

    // Takes the level off the screen.
    void destroy();
    void trackLevelWin(std::string_view levelId);
    void trackLevelLost(std::string_view levelId);

    // Opens the detail window of a level once the map is not locked; closes the one that is open.
    void showDetail(const std::string& levelID);
    void destroyDetail();

    // Closes the powers menu of the level screen, if it is open.
    void closePowersMenu();

    std::shared_ptr<LevelsModel> model;
    std::shared_ptr<MobileLevelDetailView> detail;
    std::shared_ptr<LevelModel> currLevelModel;
    std::shared_ptr<LevelView> view;
    std::string currentLevelID;
    bool isLevelEnded = false;
};

} // namespace ormelin
