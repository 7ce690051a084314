#pragma once

#include "ormelin/game/level/piece/PieceView.h"

namespace ormelin {

class MobileLevelActionsView;

// The pouch: a second row of tiles above the action bar, which lasts for three accepted words.
class MobileLevelBagView : public Owner {
public:
    static constexpr int TOTAL_TURNS = 3;

    static std::shared_ptr<MobileLevelBagView> create(const MobileLevelActionsView& bar, std::string_view letters,
                                                      const PieceView::MoveHandler& onMove,
                                                      const PieceView::ReleaseHandler& onRelease);
    MobileLevelBagView();

    // Counts an accepted word, and leaves after the last. False when the pouch is gone already.
    bool nexTurn();
    void setIndex();
    // Destroys its tiles but for those on the board, which become orphans.
    void destroy();

    const SpritePtr sprite;
    // In the order of their slots, the played ones too.
    Pieces vPieces;
    int turns = 0;

private:
    void createTray(const MobileLevelActionsView& bar, int slots);
    void addTile(const PiecePtr& tile);
    void slideIn();
    void hide();

    ImagePtr tray_;
};

} // namespace ormelin
