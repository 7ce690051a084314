#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class BoostersModel;
class BoostersView;
class GpuObject;
class LevelModel;
class MobileLevelDataView;

// The windows in which boosters are chosen.
enum class BoosterWindow { levelDetail, loss };

// Owns the boosters and the one set of slots in which they are chosen.
class BoosterController : public Singleton<BoosterController> {
public:
    using Singleton::Singleton;

    // Once there is an inventory. Only the first call counts.
    void init();

    // A window calls createView() with its art, makes its GPU copy, and hands that to attachView(), from when on the
    // slots take taps and redraw themselves. Slots that have to wait for the model join the window when it is there.
    void createView(ContainerPtr parent, std::shared_ptr<LevelModel> level, BoosterWindow window);
    void attachView(const std::shared_ptr<GpuObject>& gpuCopy);
    void destroyView();
    // After a log-in: binds the boosters to the new inventory, and builds the open window's slots again.
    void reload();

    // A level starts: after a few seconds its selected boosters act.
    void beginPlay(std::shared_ptr<LevelModel> level, std::weak_ptr<MobileLevelDataView> hud);
    // The level is won or given up: what has not acted yet never will, and costs nothing.
    void endPlay();

    // These two answer for the model, and while there is none as if nothing were selected.
    bool isBoosterOk(const LevelModel& level) const;
    bool isBoosterActiveDuringGame(std::string_view name) const;

    // Null until init(), and while no window shows slots.
    std::shared_ptr<BoostersModel> model;
    std::shared_ptr<BoostersView> view;

private:
    struct Host {
        ContainerPtr art;
        std::shared_ptr<LevelModel> level;
        BoosterWindow window;
        std::weak_ptr<GpuObject> gpuCopy;
    };

    void buildSlots();

    std::optional<Host> host_;
    Scope waitForModel_{this};
    Scope play_{this};
};

} // namespace ormelin
