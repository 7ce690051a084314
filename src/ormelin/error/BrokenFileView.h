#pragma once

#include "ormelin/display/VectorWindow.h"

#include <functional>
#include <optional>
#include <string>

namespace ormelin {

// The box that says a file shipped with the game is damaged. Its one button leads back to the map, or closes the game
// when there is no map yet to go back to.
class BrokenFileView : public VectorWindow {
public:
    // What the damaged file held: a level that cannot be played, or anything else the game needs.
    enum class Kind { level, game };

    // Reports the fault and opens the box, unless one is up.
    static void create(Kind kind, std::string_view fault);

    // Runs a step that reads shipped files, and opens the box instead of letting a fault in them leave it. False when
    // there was one.
    static bool guard(Kind kind, const std::function<void()>& step);

    // Runs such a step, and tells what was wrong with the files if it could not finish.
    static std::optional<std::string> faultOf(const std::function<void()>& step);

    static inline bool isCreated = false;

private:
    void show(Kind kind);
    void leave();
};

} // namespace ormelin
