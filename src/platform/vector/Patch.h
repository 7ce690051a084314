#pragma once

#include "platform/core/Bitmap.h"

namespace platform::vec {

// The pixels of a part of the picture, painted anew, for whoever keeps a copy of the whole: it holds every region that
// changed since the last patch was taken, widened to whole tiles of the picture.
struct Patch {
    Rect area;
    Bitmap pixels;
    // Within the area: what differs from the picture as of the last patch.
    Rect changed;
};

} // namespace platform::vec
