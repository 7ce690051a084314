#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/map/MapModel.h"
#include "velloqengine/core/IMainScreen.h"

namespace ormelin {

class MobileMapScreen;
struct LevelDetailEvent;

// The controller of the map screen: fills the map at each entry, and opens the windows that are due then.
class MapController : public Singleton<MapController>, public IMainScreen {
public:
    using Singleton::Singleton;

    void init(const ContainerPtr& parent, const std::shared_ptr<AbstractScreen>& mapScreen) override;
    void hide() override;
    void destroy() override {}

    // Takes the given model, or a plain one, and fills it from the user's "map" object. The profile is read first.
    void setData(const Value& data, std::shared_ptr<MapModel> mapModel = nullptr);

    // Builds the map anew, after the profile has been replaced. Does nothing on another screen.
    void reset();

    // The same as soon as no window holds the map, unless the player leaves it first.
    void resetWhenFree();

    // Whether a window may open unasked: the map is on screen, and no other window holds it.
    static bool isFree();

    // Opens the window of the daily prize in a moment, or once the map is free, if today's has not been taken.
    void callDaily();

    std::shared_ptr<MapModel> model;

    // Null before the first entry.
    std::shared_ptr<MobileMapScreen> screen;

private:
    void showSections();
    void onShowLevelDetail(const LevelDetailEvent& event);
    void offerInbox();
    void offerRating();
    void createDaily();
    void reallyCreateDaily();

    ContainerPtr parent_;

    // What ends when the map is left.
    Scope visit_{this};
};

} // namespace ormelin
