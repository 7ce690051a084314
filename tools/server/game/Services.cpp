/*
 * Runs one named service inside a database transaction and turns an exception into an error
 * record. The name is looked up in the four service tables, the function found there fills the
 * reply, and the caller's account is saved before the commit. Services reach that account through
 * a check of the log-in and the token.
 */
#include "server/game/Services.h"

namespace server {

namespace {

const Service& findService(std::string_view name)
{
    // The groups are searched in this order and the first match answers, so a name entered twice
    // would hide the later entry.
    for (const auto group : {profileServices(), socialServices(), prizeServices(), reportServices()}) {
        for (const Service& service : group) {
            if (service.name == name) {
                return service;
            }
        }
    }
    throw Refusal("unknown service");
}

} // namespace

Account& Call::account()
{
    if (!caller) {
        throw Refusal("not logged in");
    }
    // A GET writes a missing token as the empty text.
    const std::string token = fields["access_token"].toText();
    // An empty token passes, leaving the log-in to decide. Any other must be the caller's current
    // one: a revoked or invented token already throws inside ownerOfToken.
    if (!token.empty() && world.ownerOfToken(token).id != caller->socialId) {
        throw Refusal("the token is another user's");
    }
    return *caller;
}

Record serve(std::string_view service, Call& call)
{
    Record reply;
    try {
        call.world.database.transaction([&] {
            if (!call.fields.isRecord()) {
                throw Refusal("the argument is not an object");
            }
            reply = findService(service).answer(call);
            // Tested after the answer, because a service may change the caller. Saving inside the
            // transaction commits the account together with the rows that the service wrote.
            if (call.caller) {
                call.world.save(*call.caller);
            }
        });
    } catch (const std::exception& error) {
        return errorReply(service, error.what());
    }
    return reply;
}

Record errorReply(std::string_view service, std::string_view reason)
{
    Record reply{{"error", reason}};
    // This service's errors also carry a count of zero under "saved".
    if (service == "object/save") {
        reply["saved"] = 0;
    }
    return reply;
}

} // namespace server
