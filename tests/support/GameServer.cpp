/*
 * Runs a server process on a folder and port of its own and speaks to it. The constructor fills
 * the options once and start launches from them, so that control finds the process at its address
 * and calls reads the log that the options name.
 */
#include "support/GameServer.h"

#include "drive/Arguments.h"
#include "platform/core/Files.h"
#include "server/Client.h"

namespace support {

using namespace platform;

GameServer::GameServer()
    : options_{.program = Paths::executable().parent_path().parent_path() / "bin" / "ormelin-server",
               .dataDir = folder_.path(),
               .log = folder_.path() / "calls.log",
               .now = {},
               .port = port_.number()}
{
    start();
}

void GameServer::start()
{
    // The earlier process has to end first, as the new one is given the same port and data folder.
    stop();
    options_.now = Date::now();
    url_ = process_.emplace(options_).url();
}

Value GameServer::control(std::string_view line) const
{
    return server::sendControl(url(), drive::Arguments("server " + std::string(line)).texts());
}

List GameServer::calls() const
{
    return server::readLog(options_.log)["calls"].list();
}

std::vector<std::string> GameServer::services() const
{
    std::vector<std::string> names;
    for (const Value& call : calls()) {
        names.push_back(call["service"].toText());
    }
    return names;
}

} // namespace support
