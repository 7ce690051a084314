#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class ITutorialLevel;

// Runs the lessons of the first levels and of the powers.
class TutorialController : public Singleton<TutorialController> {
public:
    using Singleton::Singleton;

    void init(const ContainerPtr& /*root*/) {}
    void initGame(int /*levelNumber*/) {}
    void create() {}
    void nextTurn() {}
    void reset() {}
    void destroy() {}
    void pieceReleased(const std::vector<std::string>& /*words*/) {}
    bool hasTutorial(int /*levelNumber*/) const { return false; }

    // The lesson of the level being played, or null.
    std::shared_ptr<ITutorialLevel> level;
    bool canReleasePiece = true;
};

} // namespace ormelin
