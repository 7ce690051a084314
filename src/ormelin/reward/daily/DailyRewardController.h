#pragma once

#include "ormelin/reward/daily/DailyRewardModel.h"

namespace ormelin {

// The daily prize of a player who is not logged in.
class DailyRewardController : public Singleton<DailyRewardController> {
public:
    using Singleton::Singleton;

    void getDaily() {}
    void saveDailyLocal() {}

    std::shared_ptr<DailyRewardModel> model;
};

} // namespace ormelin
