#pragma once

namespace ormelin {

// Shows the top bar over a level in play. The level's panel moves down below it while it is up, as the bar would
// cover the upper half of the moves and goals.
class TopBarOverLevel {
public:
    static void show();
    static void hide();
};

} // namespace ormelin
