#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The section's picture behind the board.
class MobileLevelBackGround {
public:
    // On top of the lower layer. The picture is kept while the section stays the same.
    static void create(int section);
    // Starts decoding the section's picture on another thread, for a level that may be entered soon, so that entering
    // it only makes the texture.
    static void prepare(int section);
    static void destroy();
    // Directly above the picture; without one, nowhere.
    static void addImageOverBG(const GpuPtr& image);

private:
    static inline int section_ = 0;
    static inline ImagePtr image_;
};

} // namespace ormelin
