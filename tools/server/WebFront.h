#pragma once

#include "server/CallLog.h"
#include "server/Troubles.h"
#include "server/game/World.h"

#include <httplib.h>

namespace server {

// The server's addresses: the gateway in both its transports, the directory, the pictures and the test controls.
class WebFront {
public:
    WebFront(World& world, CallLog& log, bool hasControls);

    // Gives the base address. Port 0 picks a free one.
    std::string bind(int port);

    // Answers until the process is ended.
    void run();

private:
    using Request = httplib::Request;
    using Response = httplib::Response;
    using Lock = std::unique_lock<std::mutex>;

    struct Answer {
        Value value = {};
        bool isFault = false;
        // Only its first half is sent.
        bool isCut = false;
    };

    void answerGet(const Request& request, Response& response);
    void answerAmf(const Request& request, Response& response);
    void answerDirectory(const Request& request, Response& response);
    void answerPicture(const Request& request, Response& response);
    void answerControl(const Request& request, Response& response);

    Answer callService(const std::string& service, const Value& fields, const Request& request, Response& response);

    // Does the work, unless a trouble stands in its way.
    Answer attempt(const std::string& service, Lock& lock, Response& response, const std::function<Value()>& work);

    World& world_;
    CallLog& log_;
    Troubles troubles_;

    // Each connection has a thread, and they take turns at all of the above.
    std::mutex mutex_;
    httplib::Server http_;
};

} // namespace server
