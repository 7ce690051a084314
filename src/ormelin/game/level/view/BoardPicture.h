#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class ImageObject;
class LevelModel;

// The picture of a board's drawing, drawn for the zoomed board. It can be drawn ahead, a few parts a frame while the
// loading screen shows, so that the frame that builds the level only takes it.
class BoardPicture {
public:
    // Begins drawing the board of the level, and keeps the picture for its build, in place of one kept before.
    static void prepare(const LevelModel& level);
    // The picture of the level's board, which is drawn in the container: the one drawn ahead when it is of the same
    // layout, finished now if need be, else drawn now.
    static std::shared_ptr<ImageObject> take(const LevelModel& level, vec::Container& drawing);

private:
    static std::shared_ptr<ImageObject> draw(vec::Container& drawing);
    static std::string layoutOf(const LevelModel& level);

    static inline std::string preparedLayout_;
    static inline std::shared_ptr<ImageObject> prepared_;
    // What the picture drawn ahead is drawn from, kept as it is until the picture is whole.
    static inline ContainerPtr preparedDrawing_;
};

} // namespace ormelin
