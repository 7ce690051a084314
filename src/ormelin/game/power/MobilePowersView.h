#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/SelfHeld.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class Dimmer;
class LevelModel;
class MobilePowerItemView;
class PowersModel;

// The strip of power slots that slides up from the bottom right corner of a level. Held by shared_ptr.
class MobilePowersView : public SelfHeld {
public:
    // The places in `vPower`.
    enum Slot { SWAP_SLOT, TRICK_SLOT, BAG_SLOT, WAND_SLOT };

    MobilePowersView(const PowersModel& powers, const LevelModel& level);

    // These two are for the action bar's Powers button; all else opens and closes the panel through that.
    void show();
    void unshow();
    bool isOpen() const { return backdrop_ != nullptr; }
    // Closes it, if it is open, as the Powers button would.
    void close();
    void setIndex();

    // The level has ended: the slots stop working, and a second later the panel is destroyed.
    void hide();
    void destroy();

    // Null when there is no slot for that power.
    std::shared_ptr<MobilePowerItemView> getItemByPowerName(std::string_view name) const;

    const SpritePtr sprite;
    // All four, shown or not; empty after destroy().
    std::vector<std::shared_ptr<MobilePowerItemView>> vPower;

private:
    void createSlots(const PowersModel& powers, const LevelModel& level);
    void removeBackdrop();

    Point corner_;
    std::shared_ptr<Dimmer> backdrop_;
    Scope whileOpen_{this};
};

} // namespace ormelin
