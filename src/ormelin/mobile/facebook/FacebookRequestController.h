#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Opens the social network's dialogs.
class FacebookRequestController : public Singleton<FacebookRequestController> {
public:
    using Singleton::Singleton;

    void sendInvite(std::string_view /*name*/) {}
};

} // namespace ormelin
