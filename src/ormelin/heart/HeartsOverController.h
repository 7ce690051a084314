#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

class HeartsOverView;

// Opens and closes the lives window, and runs what follows it.
class HeartsOverController : public Singleton<HeartsOverController> {
public:
    using Singleton::Singleton;

    // Each does nothing when the window is already that way.
    void loadAndShow();
    void hide();

    // The lives that the window counts: the life spent on a level that is still running is counted as there.
    static int countedLives();

    std::shared_ptr<HeartsOverView> view;

private:
    void callInvite();
};

} // namespace ormelin
