#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class GpuObject;
class LevelModel;
class MobileLevelResultStars;
class RankingPanel;

// The window that closes a level: stars and score after a win; what was missing, boosters and a retry after a loss.
class LevelResultView : public Owner {
public:
    // With `allowRemoveHeart` it has the top bar show the life that a loss has cost.
    static std::shared_ptr<LevelResultView> create(std::shared_ptr<LevelModel> level, bool allowRemoveHeart = true);

    LevelResultView(std::shared_ptr<LevelModel> level, bool allowRemoveHeart);

    // Draws the ranking panel anew from `rankingMc`.
    void createRanking(bool isLoadingVisible = true, bool forceFriendsContainer = false);

    // Slides out, and has the controller destroy the window.
    void hide();
    void destroy();

    // The close cross, which gives way to that of a window over this one. A won level's window has none.
    void setCloseShown(bool isShown);

    // For the ranking strip: the art that it fills, and the place for its tiles and buttons.
    ClipPtr rankingMc;
    SpritePtr rankingContainer;

    // After a loss, the part with the booster slots.
    std::shared_ptr<GpuObject> loseMc;

private:
    using Action = void (LevelResultView::*)();

    void createFrame();
    void createScore();
    void createLose();
    void createMainButton(std::string_view picture, std::string_view name, std::string_view labelKey, double below,
                          Action action);
    std::shared_ptr<gpu::Button> addButton(std::string_view picture, std::string_view name, Action action);
    ImagePtr addCentered(std::string_view picture, double y);
    void show();
    void countScore();
    void stopCounting();

    void onContinue();
    void onTryAgain();
    void onClose();
    void showSpentLife();

    std::shared_ptr<LevelModel> level_;
    bool owesHeart_;
    bool isWin_;
    double scale_;
    bool isCounting_ = false;
    Scope buttons_{this};

    SpritePtr container_;
    ImagePtr title_;
    std::shared_ptr<gpu::Button> close_;
    ImagePtr background_;
    std::shared_ptr<gpu::TextField> score_;
    std::shared_ptr<RankingPanel> ranking_;
    std::shared_ptr<MobileLevelResultStars> stars_;
};

} // namespace ormelin
