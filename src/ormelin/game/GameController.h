#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/core/IMainScreen.h"

namespace ormelin {

// The controller of the level screen.
class GameController : public Singleton<GameController>, public IMainScreen {
public:
    using Singleton::Singleton;

    void init(const ContainerPtr& parent, const std::shared_ptr<AbstractScreen>& screen) override;
    void initGame();
    void hide() override;
    void destroy() override {}
};

} // namespace ormelin
