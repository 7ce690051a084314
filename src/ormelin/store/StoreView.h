#pragma once

#include "ormelin/store/StoreWindow.h"

namespace velloqengine {
struct Content;
}

namespace ormelin {

class StoreItemView;

// The gold store: six packages, and a line on the friends who have bought gold.
class StoreView : public StoreWindow {
public:
    explicit StoreView(const Value& friendsOrder);

    void show() override;
    void hide() override;
    void destroy() override;

private:
    void createItems();
    void showFriendsOrder();
    void onPicture(const Content& content);

    struct Buyer {
        std::string name;
        std::string facebookId;
    };

    std::vector<Buyer> buyers_;
    ClipPtr clip_;
    SpritePtr tiles_;
    std::vector<std::shared_ptr<StoreItemView>> items_;
    std::vector<VectorPtr> pictures_;
};

} // namespace ormelin
