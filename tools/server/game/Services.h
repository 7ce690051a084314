#pragma once

#include "server/game/World.h"

#include <span>

namespace server {

// One call of a service, while it is carried out. What it changes in the account is saved afterwards.
struct Call {
    World& world;
    const Value& fields;
    std::optional<Account> caller;

    // Set by a log-in.
    std::string newCookie = {};

    // The only way to an account's data, so no service can forget the check. Refuses a guest.
    Account& account();

    List query(std::string_view sql, const List& parameters) { return world.database.query(sql, parameters); }
    Date now() const { return world.clock.now(); }
};

struct Service {
    std::string_view name;
    Record (*answer)(Call&);
};

std::span<const Service> profileServices();
std::span<const Service> socialServices();
std::span<const Service> prizeServices();
std::span<const Service> reportServices();

// Carries out the whole call, or none of it and answers with an error.
Record serve(std::string_view service, Call& call);

Record errorReply(std::string_view service, std::string_view reason);

} // namespace server
