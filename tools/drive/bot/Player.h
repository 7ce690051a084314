#pragma once

#include "drive/TilePlacer.h"
#include "drive/bot/MoveSearch.h"
#include "platform/core/Random.h"

namespace ormelin {
class LevelModel;
}

namespace drive::bot {

// Plays the level that is on the screen, by touches. A game that does not go along throws std::runtime_error.
class Player {
public:
    static constexpr int CASUAL_GLANCES = 30;

    // It looks at `glances` of its legal moves, drawn at random; without a number, at all of them.
    Player(Driver& driver, const Lexicon& lexicon, std::optional<int> glances, uint64_t seed);

    // Until the level is won, the offer to continue is due, or the player is stuck. True for a win.
    bool playToTheEnd();

    // One word or one Change, then waits until the board is at rest. False when it has no move in the first levels,
    // which offer no Change.
    bool playTurn();

    // Those that it has spent.
    int moves() const { return moves_; }

private:
    void waitForTurn();
    bool followLesson();
    std::optional<Move> choose(const Position& position);
    void pressPlay(std::string_view word);
    void pressChange();

    Driver& driver_;
    TilePlacer placer_{driver_};
    const Lexicon& lexicon_;
    const std::optional<int> glances_;
    platform::Random random_;
    const std::shared_ptr<ormelin::LevelModel> level_;
    int moves_ = 0;
};

} // namespace drive::bot
