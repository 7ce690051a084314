#pragma once

#include "ormelin/display/loading/LoadingOverlay.h"

namespace ormelin {

// The loading screen between the map and a level, and during a change of language.
class GameLoaderView : public LoadingOverlay {
public:
    // Nobody needs to hold it.
    static std::shared_ptr<GameLoaderView> create(vec::Container& parent);
    // Draws the art of each of its looks ahead, once, and keeps it until one has shown, so that the frame that shows
    // it only copies it. For the screens from which a loading screen can come next.
    static void drawAhead();

    // True while one that was made on the map is up; the map holds its animations back meanwhile.
    static inline bool isOn = false;

private:
    static inline bool isDrawnAhead_ = false;
    // Loading screens up, and calls of drawAhead(), to tell whether the looks may go.
    static inline int shown_ = 0;
    static inline int asked_ = 0;
    static void drawLooks();
    void onRemoved() override;
};

} // namespace ormelin
