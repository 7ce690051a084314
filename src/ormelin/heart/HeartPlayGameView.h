#pragma once

#include "ormelin/display/SlidingWindow.h"

namespace ormelin {

// Suggests a sibling game to a player who has run out of lives.
class HeartPlayGameView : public SlidingWindow {
public:
    // Does nothing unless the server has switched cross-promotion on.
    static void create();

    HeartPlayGameView() : SlidingWindow("HeartPlayGameView") {}

    void destroy() override;

private:
    void show();
};

} // namespace ormelin
