#pragma once

#include "ormelin/game/booster/BoosterController.h"
#include "ormelin/game/booster/BoostersModel.h"

namespace ormelin {

class BoosterItemView;

// The row of three booster slots in a window's art. It opens with none of them selected.
class BoostersView {
public:
    BoostersView(vec::Container& parent, const BoostersModel::Offer& boosters, const LevelModel& level,
                 BoosterWindow window);

    // Gives the slots their buttons in the window's GPU copy.
    void attach(const std::shared_ptr<GpuObject>& gpuCopy);
    void destroy();

    std::vector<std::shared_ptr<BoosterItemView>> vItem;
};

} // namespace ormelin
