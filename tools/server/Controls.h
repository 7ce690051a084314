#pragma once

#include "server/Troubles.h"
#include "server/game/World.h"

namespace server {

// Carries out a test control, given as its words: {"fail", "object/save", "1"}. Throws for one that is wrong.
Record runControl(World& world, Troubles& troubles, const std::vector<std::string>& words);

} // namespace server
