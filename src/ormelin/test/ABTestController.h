#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The player's groups in the server's A/B tests. Until init() has been answered the player is in none.
class ABTestController : public Singleton<ABTestController> {
public:
    static constexpr std::string_view TEST_GROUP_B = "B";

    using Singleton::Singleton;

    void init();
    bool isInTestGroup(std::string_view testId) const;

private:
    struct ABTestItemModel {
        std::string id;
        std::string group;
    };

    void onReply(const Value& reply);

    std::vector<ABTestItemModel> entries_;
};

} // namespace ormelin
