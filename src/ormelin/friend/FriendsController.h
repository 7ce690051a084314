#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/friend/FriendsModel.h"

namespace ormelin {

// Holds the friends list.
class FriendsController : public Singleton<FriendsController> {
public:
    using Singleton::Singleton;

    void setData(const Value& /*friends*/) { model = std::make_shared<FriendsModel>(); }
    void loadNonPlayingFriendsData(Callback<> /*callback*/ = {}) {}

    // Null until friends have been set.
    std::shared_ptr<FriendsModel> model;
};

} // namespace ormelin
