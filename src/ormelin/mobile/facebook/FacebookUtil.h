/*
 * Builds picture addresses from the build's social endpoint, the sized form by adding a query to
 * the plain one.
 */
#pragma once

#include "ormelin/Prelude.h"
#include "platform/storage/BuildSettings.h"

namespace ormelin {

// The addresses of a user's public picture.
struct FacebookUtil {
    static std::string getPicURL(std::string_view facebookId)
    {
        // Escaped, so that a slash or question mark in the id cannot alter the address.
        return fmt::format("{}/{}/picture", BuildSettings::current().socialEndpoint(), text::urlEncode(facebookId));
    }

    static std::string getPicURLWithSize(std::string_view facebookId, int width, int height)
    {
        return fmt::format("{}?width={}&height={}", getPicURL(facebookId), width, height);
    }
};

} // namespace ormelin
