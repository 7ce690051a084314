/*
 * Runs an httplib server on a thread of its own, which logs each request and answers by path.
 * Handlers run on the server's threads while the test sets answers and reads the log, so one mutex
 * guards both, along with the stop flag.
 */
#include "webserver/WebServer.h"

#include "platform/net/Http.h"
#include "support/Time.h"

#include <httplib.h>

namespace support {

struct WebServer::State {
    void handle(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex);
        requests.push_back({{request.params.begin(), request.params.end()},
                            {request.headers.begin(), request.headers.end()},
                            request.body});
        // A copy, because the wait below lets go of the mutex and answer() may then replace the
        // entry.
        const Answer answer = answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
        // An ordinary answer passes straight through. A silent one stays here until the destructor
        // sets isStopping.
        stopping.wait(lock, [&] { return !answer.isSilent || isStopping; });
        response.status = answer.status;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
        response.body = answer.body;
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
};

WebServer::WebServer() : state_(std::make_unique<State>())
{
    const httplib::Server::Handler handler = std::bind_front(&State::handle, state_.get());
    state_->server.Get(".*", handler).Post(".*", handler);
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    // Returns only once the server runs, so a quick destructor can't try to stop one that has not
    // begun.
    while (!state_->server.is_running()) {
        std::this_thread::yield();
    }
}

WebServer::~WebServer()
{
    {
        // The flag is set under the lock so that no handler misses the wake-up, and before the
        // join, which would otherwise wait for silent handlers.
        const std::lock_guard lock(state_->mutex);
        state_->isStopping = true;
    }
    state_->stopping.notify_all();
    state_->server.stop();
    state_->thread.join();
}

std::string WebServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void WebServer::answer(const std::string& path, Answer answer)
{
    const std::lock_guard lock(state_->mutex);
    state_->answers[path] = std::move(answer);
}

std::vector<WebServer::Request> WebServer::requests() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

void deliverReplies()
{
    constexpr int PATIENCE_MILLIS = 20'000;
    platform::http::waitForReplies(PATIENCE_MILLIS);
    runFrames();
}

} // namespace support
