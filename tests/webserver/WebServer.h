#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

// An HTTP server on a free loopback port that gives canned answers.
class WebServer {
public:
    using Fields = std::map<std::string, std::string>;

    struct Answer {
        std::string body;
        int status = 200;
        Fields headers;

        // Holds the connection open without a word.
        bool isSilent = false;
    };

    struct Request {
        Fields query;
        Fields headers;
        std::string body;
    };

    WebServer();
    ~WebServer();

    std::string url(const std::string& path) const;

    // A path without an answer gets 404.
    void answer(const std::string& path, Answer answer);

    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Waits for the requests in flight and runs the frame that delivers their replies.
void deliverReplies();

} // namespace support
