#pragma once

#include "ormelin/Prelude.h"
#include "platform/storage/BuildSettings.h"

namespace ormelin {

struct FacebookUtil {
    // The address of a user's public picture.
    static std::string getPicURL(std::string_view facebookId)
    {
        return fmt::format("{}/{}/picture", BuildSettings::current().socialEndpoint(), text::urlEncode(facebookId));
    }
};

} // namespace ormelin
