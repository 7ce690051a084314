#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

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

    bool canReleasePiece = true;
};

} // namespace ormelin
