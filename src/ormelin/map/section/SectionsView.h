#pragma once

#include "ormelin/map/MapStreamer.h"
#include "platform/core/Scheduler.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class MobileLevelButtonView;
class MobileLevelUserPicView;
class MobileSectionView;
class SectionPictures;
struct SectionModel;

// The sections of one visit to the map. It stacks them, keeps the player's picture beside its level, and plays the
// arrival after a level.
class SectionsView : public Owner {
public:
    explicit SectionsView(SpritePtr map);
    ~SectionsView() override;

    // The width of the sections' pictures on this screen, in pixels.
    static int pictureWidth();

    // Does nothing for a section that is shown.
    void showSection(const SectionModel& model, int maxLevel);

    // Makes the player's picture beside the level, or brings it to the front.
    void createUserPic(int prevLevel);

    // Stacks the sections from the lowest up, and leaves what is on the screen where it is.
    void checkPosition();

    // Shows the level that was the highest before, and in a moment moves on to the one that is to be played next.
    void centerMapByUserPic(int prevLevel);

    // While the map follows a finger, and for a while after, the pictures of more sections are kept ready.
    void setDragged(bool dragged);

    // Does nothing while the level's section is not shown.
    void moveCameraTo(int level, bool tween = false);

    // Null, and none, while the level's section is not shown. The place is that of the player's picture, in the map.
    std::shared_ptr<MobileLevelButtonView> getButton(int level) const;
    std::optional<Point> placeOf(int level) const;

    std::optional<Rect> boundsOf(int level) const;
    std::optional<Rect> firstButtonBounds(int section) const;

    void refreshAllLevelButtonFriends();
    void refreshIndexOfButtonWithArrow();
    void destroy();

    std::shared_ptr<MobileLevelUserPicView> userPic;

private:
    bool stack();
    void refreshUserPicPosition(int level, bool tween, bool refreshMap = true);
    std::optional<Point> restingAim(int level) const;
    void arriveAtNewLevel(int maxLevel, int prevLevel);
    void moveOnToNextLevel(int maxLevel);

    SpritePtr map_;
    MapStreamer streamer_;
    std::unique_ptr<SectionPictures> pictures_;
    Timer rest_;
    std::map<int, std::unique_ptr<MobileSectionView>> dSection_;

    // The section that the stacking has yet to make room for; 0 for none.
    int lastShown_ = 0;
};

} // namespace ormelin
