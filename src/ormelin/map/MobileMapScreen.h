#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/AbstractScreen.h"

namespace platform::gpu {
struct Touch;
}

namespace ormelin {

class MobileMapCamera;
class MobileStoreStarterPackButton;

// The screen of the world map: the sprite that carries the sections and follows the finger, and the offers beside it.
class MobileMapScreen : public AbstractScreen {
public:
    using AbstractScreen::AbstractScreen;

    void build() override;
    void show(const ContainerPtr& parent) override;
    void hide() override;
    void destroy() override;

    // These start and stop listening to touches.
    void addEvents();
    void removeEvents();

    // Keeps the map's edges outside the screen.
    void checkPosition();

    // The input lock of both screens, which every window takes while it is open. It is one flag, not a count, and
    // is on until the map is first entered.
    static void enable();
    static void disable();
    static inline bool isEnable = false;

    // The touch on the map is a drag, or was one a moment ago.
    static inline bool isMoving = false;

    // Both are null between visits. The sprite's y is 0 when the foot of the lowest shown section is in view.
    SpritePtr sprite;
    std::shared_ptr<MobileMapCamera> camera;

    // Made at most once in a run; may be null.
    std::shared_ptr<MobileStoreStarterPackButton> starterPack;

private:
    void createStarterPack();
    void createCrossPromotion();
    void onTouch(const gpu::Touch& touch);
    void follow(const gpu::Touch& touch);
    static void setMoving(bool moving);
    bool hasTravelledFar() const;
    bool loadBeyondEdge();

    SpritePtr crossPromotion_;

    // The point of the map that the finger holds, and how far the touch has gone along each axis.
    Point grab_;
    Point travelled_;
};

} // namespace ormelin
