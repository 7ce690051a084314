#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The button at the map's top left that offers a pack. It removes itself once the pack is bought.
class MobileStoreStarterPackButton : public Owner {
public:
    // Made after a win, it opens its offer by itself, once a run.
    static std::shared_ptr<MobileStoreStarterPackButton> create()
    {
        return std::make_shared<MobileStoreStarterPackButton>();
    }

    MobileStoreStarterPackButton();

    void show();
    void hide();
    void destroy();

    // Opens the offer.
    void onClick();

    // Names the pack again in the language just chosen.
    void relabel();

private:
    std::string_view kind_;
    ClipPtr content_;
    std::shared_ptr<gpu::Button> button_;
};

} // namespace ormelin
