#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Singleton.h"

#include <string>
#include <vector>

namespace ormelin {

class ITutorialLevel;

// Knows whether a lesson runs in the level being played, and tells it what the player does.
class TutorialController : public Singleton<TutorialController> {
public:
    using Singleton::Singleton;

    // Builds the level's lesson, if it has one and is the newest level or the one before. Nothing is shown yet.
    void initGame(int levelNumber);
    // The level is over, and an unfinished lesson with it.
    void endGame();

    // Shows the current step: in a moment, or at once.
    void create();
    void nextTurn();
    // Ends the current step: in any case, or if its word is among those on the board.
    void reset();
    void pieceReleased(const std::vector<std::string>& words);
    // Forgets the lesson, whose step has been ended.
    void destroy();

    // Whether the level is treated as a lesson level. These are not quite the levels that have a lesson.
    bool hasTutorial(int levelNumber) const;

    // The lesson of the level being played, or null.
    std::shared_ptr<ITutorialLevel> level;
    // While it is false, every tile that is dropped goes back to the hand.
    bool canReleasePiece = true;

private:
    void build(int levelNumber);
};

} // namespace ormelin
