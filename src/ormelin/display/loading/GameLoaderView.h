#pragma once

#include "ormelin/display/loading/LoadingOverlay.h"

namespace ormelin {

// The loading screen between the map and a level, and during a change of language.
class GameLoaderView : public LoadingOverlay {
public:
    // Nobody needs to hold it.
    static std::shared_ptr<GameLoaderView> create(vec::Container& parent);
    // Draws the art of each of its looks ahead, once, and keeps it until one has shown, so that the frame that shows
    // it only copies it. For the screens from which a loading screen can come next: the loading screens' backdrop,
    // let go of with the looks, is decoded again first, on another thread, and the looks, made at once, are drawn once
    // it is.
    static void drawAhead();

    // Whether a loading screen is up, or its looks are drawn or being drawn for one to come: they need the backdrop.
    static bool needsBackdrop() { return shown_ > 0 || isDrawnAhead_ || isDrawing_; }

    // True while one that was made on the map is up; the map holds its animations back meanwhile.
    static inline bool isOn = false;

private:
    static inline bool isDrawnAhead_ = false;
    // From drawAhead() until the looks are drawn.
    static inline bool isDrawing_ = false;
    // Loading screens up, and calls of drawAhead(), to tell whether the looks may go.
    static inline int shown_ = 0;
    static inline int asked_ = 0;
    static void drawLooks(const std::vector<ClipPtr>& looks);
    void onRemoved() override;
};

} // namespace ormelin
