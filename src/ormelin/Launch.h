#pragma once

namespace ormelin {

// Starts the game on the host that is running.
void launch();

} // namespace ormelin
