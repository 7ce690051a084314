/*
 * Declares the two ways in which a turn ends. Both lead to the private nextTurn, where Kind tells
 * a played word from a changed hand.
 */
#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/game/level/piece/PieceModel.h"

namespace ormelin {

class LevelView;

// Play and Change: has the open move judged, and closes the turn.
class LevelTurn : public Owner {
public:
    explicit LevelTurn(LevelView& view);

    void play();
    // Goes straight to the judging, without play()'s checks for an empty move and for the first
    // lesson.
    void sendWord();
    void change();

private:
    enum class Kind { word, change };

    bool satisfiesFirstLesson() const;
    void onWordsChecked(bool areValid, const std::string& refusedWord);
    void nextTurn(Kind kind);

    void acceptWord(int tiles);
    void doRainPieces();
    void advancePouch();
    void reportWords(Kind kind) const;
    PiecePtr unlistPlayedTiles();
    void settleTiles();
    void checkBox(Cell cell);
    void awardBonusTiles(int tiles, const PiecePtr& root);
    void track(std::string_view event) const;

    LevelView& view_;
};

} // namespace ormelin
