#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class DataLoaderView;
class PreloaderView;

// The end of start-up: starts what needs a profile, loads the default assets and the current section, and shows the
// first screen. A new player goes straight into level 1; everybody else starts on the map.
class FirstScreenLoader : public Owner {
public:
    FirstScreenLoader(const ContainerPtr& root, std::shared_ptr<PreloaderView> preloader);

    // `loadFriends` is called for a signed-in player once the map can show them.
    void initializeGame(Callback<> loadFriends);

private:
    void loadSections();
    void onLoadSectionComplete();
    void initScreen();
    void onLoadLevelComplete();
    void showFirstLevel();
    void showMap();
    void onFirstScreenShown();

    std::weak_ptr<vec::Container> root_;
    std::shared_ptr<PreloaderView> preloader_;
    std::shared_ptr<DataLoaderView> dataLoaderView_;
    Callback<> loadFriends_;
    std::string sectionId_;
};

} // namespace ormelin
