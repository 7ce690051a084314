#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Callback.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class LevelModel;

// The bar at the foot of a level: the hand's tray, Play and Change in one place, and the powers button.
// Held by shared_ptr.
class MobileLevelActionsView : public Owner {
public:
    MobileLevelActionsView(Callback<> onPlay, Callback<> onChange);

    // Draws the art of the bar for the level ahead of its build, which then only takes the textures: the bar alone, or
    // with its buttons, which takes the bar's picture when it was drawn before.
    static void prepare(const LevelModel& level, bool withButtons);

    // Builds it for the player's highest level, scaled and placed at the foot of the stage. The powers must be set.
    void createImages(const LevelModel& level);
    // Before Change is learnt it shows Play, and from then on Change.
    void checkVisilibyByLevel(int maxLevel);
    // Raises the bar, then the tiles and markers on it, then the powers button.
    void setIndex();
    // Opens the powers panel or closes it, without a sound.
    void onTriggeredPowers();
    bool isPowersOpen() const;
    void destroy();

    const SpritePtr sprite;
    // Children of `sprite`. Null before createImages() and after destroy().
    std::shared_ptr<gpu::Button> playButton;
    std::shared_ptr<gpu::Button> changeButton;
    // On the lower layer, the second in place of the first while the panel is open. Null on the very first level.
    std::shared_ptr<gpu::Button> powersButton;
    std::shared_ptr<gpu::Button> powersSelectedButton;

private:
    std::shared_ptr<gpu::Button> createButton(vec::Clip& art, std::string_view name, Callback<> action);
    // The bar and its buttons, off the stage.
    void drawArt(const LevelModel& level, bool withButtons);
    void createPowersButtons();
    void drawPowersButtons();
    void destroyPowersButtons();

    Callback<> onPlay_;
    Callback<> onChange_;
    std::string goalType_;
    double buttonsY_ = 0;
};

} // namespace ormelin
