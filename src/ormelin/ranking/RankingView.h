#pragma once

#include "ormelin/display/DragList.h"

namespace ormelin {

class ButtonObject;
class RankingItemView;
class RankingModel;

// The strip on a level window's ranking panel: the friends' tiles, or in their place a button that connects or asks
// for the friends permission. It leaves the screen with its last reference.
class RankingView : public Owner {
public:
    struct Host {
        SpritePtr container;

        // Draws the panel anew: with the loading mark; with its friends' area even for a guest.
        Callback<bool, bool> redraw;
        bool isResultWindow = false;

        // The panel's width on screen, which the container reaches only once its picture is drawn.
        double width = 0;
    };

    // The player is a guest, and start-up has not tried to log in.
    static bool shouldCreateFacebookConnectButton();

    explicit RankingView(Host host);
    ~RankingView() override;

    // Only the first call counts.
    void createItems(const RankingModel& ranking);

    // Does nothing while a button is there.
    void createFacebookConnect(bool permissionRequest);

private:
    void showPrizeLabel(double buttonBottom);
    void destroyFacebookConnect();
    void showLoading();
    void onConnect();
    void onAskPermission();

    Host host_;
    std::shared_ptr<ButtonObject> button_;
    ImagePtr prizeLabel_;
    Scope prize_{this};
    DragList strip_;
    std::vector<std::shared_ptr<RankingItemView>> tiles_;
    bool hasItems_ = false;
};

} // namespace ormelin
