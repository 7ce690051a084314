/*
 * Builds the manifest addresses, with the current time in the query so that no cache answers with
 * an old copy.
 */
#include "ormelin/config/Hosts.h"

#include "platform/core/Clock.h"

namespace ormelin {

std::string Sections::manifest(std::string_view name) const
{
    return fmt::format("{}.json?_={}", resource(name), Clock::wallMillis());
}

std::string Assets::manifest(std::string_view name) const
{
    return Sections{root + "public/dist/"}.manifest(name);
}

} // namespace ormelin
