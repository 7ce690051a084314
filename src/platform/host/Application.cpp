/*
 * Holds the one application object and gives the version.
 */
#include "platform/host/Application.h"

namespace platform {

Application& Application::instance()
{
    // Never deleted, so it outlives static destructors.
    static auto* const application = new Application;
    return *application;
}

std::string Application::version()
{
    return ORMELIN_VERSION;
}

} // namespace platform
