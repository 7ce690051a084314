#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/game/level/piece/PieceModel.h"

namespace ormelin {

class LevelView;

// Fills the hand and the bonus stack of a level view.
class HandDealer : public Owner {
public:
    explicit HandDealer(LevelView& view);

    // Gives every illusion a new letter, and every free slot a tile.
    void refill();
    // Drops in the first hand, which has waited unseen, and the tiles of the layout.
    void open();
    void addBonusTile(Point root, std::optional<char> letter, bool isIlusion);

    // The player has changed tiles and not pressed Play since.
    bool isChange = false;

private:
    std::string drawLetters(int count) const;
    void reletterHand(std::string_view newLetters);
    void reletter(const PiecePtr& tile, char letter);
    int findFreeSlot() const;
    void makeSpecial(PieceView& tile) const;
    void reveal(const PiecePtr& tile, int order);

    LevelView& view_;
    Pieces vPiecesAnimate_;
    bool isOpen_ = false;
};

} // namespace ormelin
