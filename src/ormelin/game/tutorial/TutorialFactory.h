#pragma once

#include <memory>

namespace ormelin {

class ITutorialLevel;

struct TutorialFactory {
    // A new lesson, or null for a level that has none.
    static std::shared_ptr<ITutorialLevel> getTutorialLevelByNumber(int levelNumber);
};

} // namespace ormelin
