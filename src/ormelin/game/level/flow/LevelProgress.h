#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/game/level/model/Cell.h"

namespace ormelin {

class LevelController;
struct LevelObstacleModel;

// Turns what happens on the board into goal progress, points and spent moves. Between levels it does nothing.
class LevelProgress : public Owner {
public:
    explicit LevelProgress(LevelController& levels) : levels_(levels) {}

    // For a new play: nothing that the last one set going reaches it.
    void reset();

    void startMove() { canDecreasePlays_ = true; }
    void countLetter(char letter, Point position);
    void countIllusion(Point position);
    void countWord(std::string_view word);
    void countHat(Point position);
    void countBox(Point position);
    void countMoss(Point position, int layers);
    void addPoints(int amount);
    void hitObstacle(Cell cell);

private:
    bool hasLevel() const;
    bool advance(std::string_view goalType, char letter = 0);
    void advanceAndAnnounce(std::string_view goalType, Point position);
    void spendMove();
    void refreshScore();
    void hitMoss(LevelObstacleModel& moss);
    void launchRocket(const LevelObstacleModel& rocketTile);

    LevelController& levels_;
    // A move reports each of its words, and only the first of them is paid for. Only the start of the next move opens
    // it again, however soon that comes: a tap on Change a frame after Play is a move of its own.
    bool canDecreasePlays_ = true;
};

} // namespace ormelin
