#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/transaction/GoldRequest.h"
#include "platform/core/Scheduler.h"

namespace ormelin {

class LevelController;

// Decides when a level is over. A win ends it at once. A loss is tested again a second later, and for as long as a
// rocket flies, since points still on their way may yet win it; only then is the player offered to continue.
class LevelEnding : public Owner {
public:
    explicit LevelEnding(LevelController& levels) : levels_(levels) {}

    // For a new play.
    void reset();
    // Without a delay, at once. It does nothing if the level has ended by then.
    void test(double delay);
    bool isLossPending() const { return retest_.isPending(); }
    // Takes the touches from the board, its bar and the settings, as a move that ends the level is made: the end
    // test comes later, and nothing may be played in between.
    void holdInput();

    // The two answers to the offer.
    void playOn();
    void giveUp(bool discountHeart);

private:
    void runTest(bool isRetest);
    void stopPlay();
    void resumePlay();
    void setControlsShown(bool areShown);
    void showPlayButton();
    void win();
    void lose(bool isRetest);
    void buyBombMoves(int price);
    void buyMoves(int price);
    void pay(int price, std::string_view reason);
    void forfeitStars();

    LevelController& levels_;
    Timer retest_;
    GoldRequest goldRequest_{this};
};

} // namespace ormelin
