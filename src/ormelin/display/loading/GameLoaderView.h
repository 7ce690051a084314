#pragma once

#include "ormelin/display/loading/LoadingOverlay.h"

namespace ormelin {

// The loading screen between the map and a level, and during a change of language.
class GameLoaderView : public LoadingOverlay {
public:
    // Nobody needs to hold it.
    static std::shared_ptr<GameLoaderView> create(vec::Container& parent);

    // True while one that was made on the map is up; the map holds its animations back meanwhile.
    static inline bool isOn = false;

private:
    void onRemoved() override { isOn = false; }
};

} // namespace ormelin
