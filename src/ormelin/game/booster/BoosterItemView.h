#pragma once

#include "ormelin/transaction/GoldRequest.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class BoosterModel;
class GpuObject;
class LevelModel;

// A booster's slot. Locked, it shows the level that unlocks it; else its units or, without any, its price.
class BoosterItemView : public Owner {
public:
    // Deselects the booster. The position counts from 1.
    BoosterItemView(std::shared_ptr<BoosterModel> booster, int position, const LevelModel& level);

    void attach(const std::shared_ptr<GpuObject>& gpuCopy);
    void destroy();

    const std::shared_ptr<BoosterModel> model;
    const ClipPtr content;

private:
    void showLocked();
    void showAmount();
    void setSelected(bool isSelected);

    void onClick();
    void buyUnit();
    void askForGold();
    void storeAndRedraw();

    std::string levelId_;
    int levelNumber_;
    std::weak_ptr<GpuObject> gpuCopy_;
    GoldRequest goldRequest_{this};
};

} // namespace ormelin
