/*
 * Builds the root with the container below the front layer, and publishes all three through
 * GpuGlobal for other code to reach.
 */
#include "ormelin/gpu/GpuGame.h"

namespace ormelin {

std::shared_ptr<GpuGame> GpuGame::create()
{
    constexpr double rootAlpha = 0.999;
    auto game = std::make_shared<GpuGame>();
    game->setAlpha(rootAlpha);
    game->addChild(game->container);
    game->addChild(game->front);

    GpuGlobal::GAME = game;
    GpuGlobal::CONTAINER = game->container;
    GpuGlobal::FRONT = game->front;
    return game;
}

} // namespace ormelin
