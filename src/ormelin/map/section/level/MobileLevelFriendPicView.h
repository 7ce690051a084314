#pragma once

#include "ormelin/map/section/level/BasicLevelPic.h"

namespace platform::gpu {
class Button;
}

namespace ormelin {

class FriendModel;
class MobileHeartObject;
struct GiftEvent;

// A friend's picture beside the friend's highest level. While it carries a heart, a tap sends the friend a life.
class MobileLevelFriendPicView : public BasicLevelPic {
public:
    // A stacked picture lies on those of other friends.
    static std::shared_ptr<MobileLevelFriendPicView>
    create(gpu::Sprite& section, const std::shared_ptr<FriendModel>& model, Point location, bool isStacked);
    MobileLevelFriendPicView(std::shared_ptr<FriendModel> model, bool isStacked);

    void destroy();

private:
    void redraw() override;
    void createHeart();
    void onHeartGiftSent(const GiftEvent& event);
    void showHeartSent();

    std::shared_ptr<FriendModel> model_;
    std::shared_ptr<gpu::Button> button_;
    std::shared_ptr<MobileHeartObject> heart_;
};

} // namespace ormelin
