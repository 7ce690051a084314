#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/AbstractScreen.h"

namespace ormelin {

// The level screen. Its content is made by GameController.
class GameScreen : public AbstractScreen {
public:
    using AbstractScreen::AbstractScreen;

    void show(const ContainerPtr& /*parent*/) override { transitionInComplete(); }
    void hide() override { transitionOutComplete(); }
};

} // namespace ormelin
