#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class MapPicture;
class MapStreamer;
class MobileLevelButtonView;
class MobileSectionComingSoonView;
class SectionPictures;
struct SectionModel;

// One section on the map: its picture, and the buttons of its levels.
class MobileSectionView {
public:
    // In art units.
    static constexpr double PICTURE_WIDTH = 760;

    MobileSectionView(gpu::Sprite& map, const SectionModel& model, int maxLevel, MapStreamer& streamer,
                      SectionPictures& pictures);
    ~MobileSectionView();

    // Its top edge in the map, and the room that it takes in the stack, in pixels.
    double y() const;
    void setY(double y);
    int height() const { return height_; }

    void refreshFriends();
    void bringToFront();

    std::vector<std::shared_ptr<MobileLevelButtonView>> vLevelButton;

private:
    void createButtons(const SectionModel& model, int maxLevel, MapStreamer& streamer);
    void createPicture(int section, MapStreamer& streamer, SectionPictures& pictures);

    int height_;

    // The ground lies below everything on the map, so that no section hides an arrow that reaches into it.
    SpritePtr ground_;
    SpritePtr sprite_;
    std::shared_ptr<MapPicture> picture_;
    std::unique_ptr<MobileSectionComingSoonView> comingSoon_;
};

} // namespace ormelin
