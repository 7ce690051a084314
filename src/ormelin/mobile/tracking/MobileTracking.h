#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The game's own records of devices, sessions, attempts, results and orders. It records nothing before init().
class MobileTracking : public Singleton<MobileTracking> {
public:
    using Singleton::Singleton;

    void init();
    void newUser();
    void startSession();

    // An attempt at a level, which saveLevel() closes.
    void startInstance();

    // Takes the data of a level-result save.
    void saveLevel(const Value& data);
    void saveOrder(std::string_view itemId, std::string_view reason, std::string_view orderId,
                   std::string_view purchaseToken);
    void saveRecord(const Record& outcome);

private:
    void send(std::string_view kind, Record record) const;
    void sendUser(Record user) const;

    bool isReady_ = false;
    bool isNewUser_ = false;
    std::optional<Record> gameInstance_;
};

} // namespace ormelin
