#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Singleton.h"
#include "velloqengine/core/IMainScreen.h"

namespace ormelin {

struct GameEvent;

// The controller of the level screen: starts each play, and hands its end to the result.
class GameController : public Singleton<GameController>, public IMainScreen {
public:
    using Singleton::Singleton;

    void init(const ContainerPtr& parent, const std::shared_ptr<AbstractScreen>& screen) override;
    void hide() override;
    void destroy() override {}

    // Starts the current level: as the screen is entered, and for a retry.
    void initGame();

private:
    void onGameOver(const GameEvent& event);
};

} // namespace ormelin
