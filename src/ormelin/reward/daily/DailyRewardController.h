#pragma once

#include "ormelin/reward/daily/DailyRewardModel.h"

namespace ormelin {

// Keeps the streak of daily prizes on the device, for a player who is not logged in.
class DailyRewardController : public Singleton<DailyRewardController> {
public:
    using Singleton::Singleton;

    // Brings the streak up to date: by the server's date, or offline by the device's.
    void getDaily();

    // Takes {year, month, day}, with months counted from 0. None, or an error, means no prize in this run.
    void onServerDate(const Value& date);
    void saveDailyLocal() const;

    // Null until a date has arrived.
    std::shared_ptr<DailyRewardModel> model;

private:
    void load();

    // The day number of the latest visit.
    int lastReceived_ = 0;
};

} // namespace ormelin
