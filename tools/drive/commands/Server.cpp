// The stand-in server's test controls and its log. ScriptRunner starts and stops it.

#include "drive/Session.h"
#include "server/Client.h"

namespace drive {

namespace {

Record control(Session& session, const Arguments& words)
{
    if (session.options.serverUrl.empty()) {
        throw std::runtime_error("no server has been started");
    }
    return server::sendControl(session.options.serverUrl, words.texts());
}

const Command CONTROL{"server", "CONTROL...", control};
const StateField LOG{"server", [](Session& session) { return server::readLog(session.options.serverLog); },
                     StateField::Listing::unlisted};

} // namespace

} // namespace drive
