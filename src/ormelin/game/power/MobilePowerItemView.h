#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class PowerModel;

// A slot of the power panel. Locked, it shows the level that unlocks it; else its units or, without any, its price.
class MobilePowerItemView : public Owner {
public:
    // It starts out locked.
    explicit MobilePowerItemView(std::shared_ptr<PowerModel> power);

    void unlock(int cost);
    int amount() const { return amount_; }
    void setAmount(int amount);
    void createButton(const SpritePtr& panel, Point position);

    // Ends its taps, and whatever an earlier tap has still to do.
    void removeEvents();
    void destroy();

    const std::shared_ptr<PowerModel> model;
    // Null when the slot is not shown. A lesson may lift it out of the panel for a while.
    std::shared_ptr<gpu::Button> button;

private:
    TexturePtr drawFace() const;
    void addEventsSoon();
    void onTap();
    void redrawButton();

    ClipPtr content_;
    std::weak_ptr<gpu::Sprite> panel_;
    // Counted down at once, whereas the inventory may wait for the server.
    int amount_ = 0;
    int cost_ = 0;
    bool isUnlocked_ = false;
};

} // namespace ormelin
