#pragma once

#include "ormelin/heart/HeartObject.h"
#include "platform/gpu/Button.h"

namespace ormelin {

// A heart that takes its taps from a GPU button, for as long as it lives.
class MobileHeartObject : public HeartObject {
public:
    MobileHeartObject(gpu::Button& button, ClipPtr content, FriendPtr model, Callback<> callback = {})
        : HeartObject(std::move(content), std::move(model), std::move(callback))
    {
        button.triggered.add({this, &HeartObject::onClick});
    }
};

} // namespace ormelin
