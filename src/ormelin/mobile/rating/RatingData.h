#pragma once

namespace ormelin {

struct RatingData {
    // A rating window is on the screen; the level detail waits meanwhile.
    static inline bool isRatingOpened = false;
};

} // namespace ormelin
