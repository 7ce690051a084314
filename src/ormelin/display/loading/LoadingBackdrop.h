#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Bitmap.h"
#include "platform/vector/Clip.h"

namespace ormelin {

// The jungle behind the loading screens. The build paints it, as it does the scenery, and another thread decodes it
// once the stage's size is known, so that showing a loading screen draws no vector art for it. It is let go of a while
// after a loading screen has gone, and decoded again for the screens from which the next one can come.
class LoadingBackdrop {
public:
    // The painted area, in the units of a loading screen (480x640, shown as high as the stage), and its pixels a unit.
    static constexpr Rect AREA{-200, 0, 880, 640};
    static constexpr double PIXELS_PER_UNIT = 3;

    // What a stage shows of the picture: its pixels, and where they go in the units of a loading screen.
    struct Fitted {
        std::shared_ptr<const Bitmap> picture;
        double x = 0;
        double pixelsPerUnit = 0;
    };

    // Shrinks the painted picture for a smaller stage, and keeps only the columns that the stage shows.
    static Fitted fit(std::shared_ptr<const Bitmap> painted, int stageWidth, int stageHeight);

    // Starts decoding the picture for the stage's size. Later calls for the same size do nothing until it is let go of.
    static void prepare();
    // Lets go of the picture a few seconds on, once the screen after a loading screen has settled, unless prepare() is
    // called meanwhile or it is still being decoded then. Loading screens that show it keep their own.
    static void forgetSoon();

    // Lays the picture into `holder`, a child of a loading screen at its origin; waits for the decoding if need be.
    // Whether showIn() would not wait for the picture.
    static bool isReady();
    static void showIn(vec::Clip& holder);
};

} // namespace ormelin
