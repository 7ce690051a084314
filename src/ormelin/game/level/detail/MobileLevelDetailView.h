#pragma once

#include "ormelin/display/BasicWindow.h"

namespace ormelin {

class LevelModel;
class RankingPanel;

// The window before a level: its goals, the best stars, the booster slots and the friends' ranking.
class MobileLevelDetailView : public BasicWindow {
public:
    static std::shared_ptr<MobileLevelDetailView> create(std::shared_ptr<LevelModel> level);

    explicit MobileLevelDetailView(std::shared_ptr<LevelModel> level);

    // What the Close button and the back key do. It acts once, and not after Play has been accepted.
    void close();

    // Closes it on behalf of another window.
    void remoteClose();

    // Unless Play led here, both end by unlocking the map and showing the top bar.
    void hide() override;
    void destroy() override;

    // Takes the window and its dimmers out of sight, and back, while another window stands in for it.
    void changeVisible(bool isVisible);

    // Draws the ranking panel anew from `rankingMc`.
    void createRanking(bool isLoadingVisible = true, bool forceFriendsContainer = false);

    // False once Play is accepted: the window is then destroyed without a slide.
    bool allowHide = true;

    const std::shared_ptr<LevelModel> levelModel;
    using SlidingWindow::gpuObject;

    // For the ranking strip: the art that it fills, and the place for its tiles and buttons.
    ClipPtr rankingMc;
    SpritePtr rankingContainer;

private:
    void open();
    void onPlay();
    bool announceClose();
    void returnToMap() const;

    bool hadFacebookData_;
    std::shared_ptr<Dimmer> secondDimmer_;
    std::shared_ptr<RankingPanel> ranking_;
};

} // namespace ormelin
