#pragma once

#include "platform/gpu/Sprite.h"

namespace platform::gpu {

// The GPU display: its stage, and whether it runs. It runs from the outset.
class Engine {
public:
    // The top of the tree. Its listeners hear every touch, also one that hits nothing.
    static const std::shared_ptr<Sprite>& stage();
    static int stageWidth();
    static int stageHeight();
    static void setStageSize(int width, int height);

    // Puts the game's root on the stage, in place of any other, and calls back in the next frame.
    static void setRoot(std::shared_ptr<Sprite> root, Callback<> onRootCreated = {});

    // Null before setRoot().
    static const std::shared_ptr<Sprite>& root();

    // A stopped engine takes no new touches, and its animation clock stands still.
    static void start();
    static void stop();
    static bool isStarted();

    // Where the finger or the mouse was last seen.
    static Point pointerPosition();

    // What a touch at a point of the stage would begin on, or null.
    static std::shared_ptr<DisplayObject> hitTest(Point point);

    // For the host. trackPointer() is for a move that the vector list has taken.
    static void press(Point point);
    static void move(Point point);
    static void release(Point point);
    static void trackPointer(Point point);
    static void draw(Renderer& renderer);

    // For tools: the texts on the screen, rasterised ones too.
    static std::vector<DrawnText> texts();
};

} // namespace platform::gpu
