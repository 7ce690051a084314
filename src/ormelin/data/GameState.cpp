/*
 * Adds a flag and keeps the engine's local-test switch in step.
 */
#include "ormelin/data/GameState.h"

#include "velloqengine/net/request/RequestController.h"

namespace ormelin {

void GameState::addState(std::string_view flag)
{
    flags_.emplace(flag);
    // Read after the insert, so that LOCAL_TEST itself counts at once.
    RequestController::isLocalTest = isLocalTest();
}

} // namespace ormelin
