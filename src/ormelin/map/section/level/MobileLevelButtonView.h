#pragma once

#include "ormelin/map/MapStreamer.h"
#include "velloqengine/display/Displays.h"

namespace platform::gpu {
class Button;
}

namespace ormelin {

class MobileLevelFriendPicView;
struct LevelButtonModel;

// A level's button on the map, with the pictures of the friends who stand there. It starts locked.
class MobileLevelButtonView : public Owner, public MapPiece {
public:
    // What an open button shows.
    struct Look {
        int stars = 0;
        bool isGold = false;
        bool isBoss = false;
    };

    MobileLevelButtonView(SpritePtr section, std::shared_ptr<const LevelButtonModel> model);

    // Opens the button as soon as the level list holds its level.
    void unlock();

    // The arrow that bobs over the newest level.
    void addArrow();

    // Builds the friends' pictures anew.
    void refresh();

    // Asks for the level's detail window.
    void onClick();
    void destroy();

    // None while it is locked.
    const std::optional<Look>& look() const { return look_; }
    bool hasArrow() const { return arrow_ != nullptr; }

    const std::shared_ptr<gpu::Button> button;

private:
    Rect stageBounds() const override;
    bool drawsArt() const override { return true; }
    void drawTextures(bool isInView) override;
    void releaseTextures() override;

    void onTap();
    void createArrow();
    void destroyFriends();

    SpritePtr section_;
    std::shared_ptr<const LevelButtonModel> model_;
    std::optional<Look> look_;
    ImagePtr arrow_;

    // Below all of the section's buttons.
    SpritePtr friendsLayer_;
    std::vector<std::shared_ptr<MobileLevelFriendPicView>> friends_;
};

} // namespace ormelin
