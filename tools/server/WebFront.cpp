/*
 * Takes HTTP requests on the loopback address and turns them into work on the shared World, under
 * one mutex. bind must come before run, which then blocks. GET and AMF requests are decoded
 * separately and meet in callService, which logs the call, moves the clock and hands the work to
 * attempt. There a trouble may replace, delay or cut the answer; the directory and the pictures
 * pass through it too. A late answer waits without the lock and carries a marking header, by which
 * the logger counts it as sent while answerControl waits.
 */
#include "server/WebFront.h"

#include "platform/core/Errors.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/net/Amf.h"
#include "server/Controls.h"
#include "server/Portraits.h"
#include "server/game/Services.h"

#include <fmt/core.h>

#include <condition_variable>

namespace server {

using namespace platform;

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::string_view COOKIE = "ormelin_login=";
constexpr const char* LATE_MARK = "X-Late";
constexpr size_t LARGEST_BODY = 1 << 20;
constexpr int MOST_THREADS = 64;
constexpr int USUAL_PICTURE_SIDE = 100;
constexpr int LARGEST_PICTURE_SIDE = 1024;
constexpr int BAD_REQUEST = 400;
constexpr int UNAVAILABLE = 503;

// A pool of fixed size would be used up by stalled calls, so each connection has a thread; but only so many at once.
// A further connection waits for one of them to end.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override
    {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return running_ < MOST_THREADS; });
        // Counted here and not in the new thread, so that the next enqueue already sees it and the
        // limit holds.
        ++running_;
        std::thread([this, task = std::move(task)] {
            task();
            // The count and the notice share the lock, so shutdown cannot see 0 and let the queue
            // be destroyed while notify_all still uses the condition.
            const std::lock_guard lock(mutex_);
            --running_;
            ended_.notify_all();
        }).detach();
    }

    void shutdown() override
    {
        // The threads are detached and use this object, so it has to outlive the last of them.
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return running_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    int running_ = 0;
};

void setJson(httplib::Response& response, const Value& value)
{
    response.set_content(toJson(value), "application/json");
}

// Works on the body that set_content has stored, so it must come after that call. A body of 101
// bytes keeps its first 50.
void cutInHalf(httplib::Response& response)
{
    response.body.resize(response.body.size() / 2);
}

Value queryOf(const httplib::Request& request)
{
    Value fields = Record();
    for (const auto& [key, value] : request.params) {
        fields.set(text::validUtf8(key), text::validUtf8(value));
    }
    return fields;
}

// Cookies arrive in one header, parted by semicolons and spaces, hence the trim. The first match
// counts, and without one the result is empty text.
std::string cookieOf(const httplib::Request& request)
{
    for (const std::string& piece : text::split(request.get_header_value("Cookie"), ";")) {
        if (const std::string_view cookie = text::trim(piece); cookie.starts_with(COOKIE)) {
            return std::string(cookie.substr(COOKIE.size()));
        }
    }
    return {};
}

// A missing side takes the value of the other: a width of 50 alone gives 50 by 50, and no side at
// all gives 100 by 100. A side of 0 or 1025 is a Refusal, which the handler answers with status
// 400.
int pictureSide(const Value& query, std::string_view key, std::string_view otherKey)
{
    const std::string_view given = query.has(key) ? key : otherKey;
    return query.has(given) ? input::integer(query, given, 1, LARGEST_PICTURE_SIDE) : USUAL_PICTURE_SIDE;
}

Value directoryOf(World& world)
{
    List users;
    for (const Person& person : world.people()) {
        users.emplace_back(Record{{"id", person.id},
                                  {"name", person.name},
                                  {"token", world.tokenOf(person)},
                                  {"playing", world.findAccount(person.id).has_value()},
                                  {"friends", List(person.friends.begin(), person.friends.end())}});
    }
    return Record{{"users", users}};
}

} // namespace

WebFront::WebFront(World& world, CallLog& log, bool hasControls) : world_(world), log_(log)
{
    // Wraps an answer method so that an exception from it becomes status 400 with the reason as
    // JSON. The reason passes through validUtf8 because it may quote bytes from the request.
    const auto handler = [this](void (WebFront::*answer)(const Request&, Response&)) {
        return httplib::Server::Handler([this, answer](const Request& request, Response& response) {
            try {
                (this->*answer)(request, response);
            } catch (const std::exception& error) {
                response.status = BAD_REQUEST;
                setJson(response, Record{{"error", text::validUtf8(error.what())}});
            }
        });
    };
    http_.Get("/gateway", handler(&WebFront::answerGet));
    http_.Post("/gateway", handler(&WebFront::answerAmf));
    http_.Get("/directory", handler(&WebFront::answerDirectory));
    // More than one leading slash is accepted because the base address ends in one, and a client
    // may join it with another. The digits become matches[1], the person's id.
    http_.Get(R"(/+(\d{1,20})/picture)", handler(&WebFront::answerPicture));
    if (hasControls) {
        http_.Post("/control", handler(&WebFront::answerControl));
    }
    // httplib calls this once the response has been written. The handler has returned by then and
    // given up the lock, so it can be taken again here.
    http_.set_logger([this](const Request&, const Response& sent) {
        if (sent.has_header(LATE_MARK)) {
            const Lock lock(mutex_);
            troubles_.noteSent();
        }
    });
    // httplib takes ownership of the queue and deletes it after its shutdown.
    http_.new_task_queue = [] { return new ThreadPerConnection; };
    http_.set_payload_max_length(LARGEST_BODY);
    http_.set_tcp_nodelay(true);

    // The library's own choice would let two servers share a port.
    http_.set_socket_options([](socket_t socket) {
        // SO_REUSEADDR still lets a restarted server take its port while old connections linger in
        // TIME_WAIT.
        const int isOn = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &isOn, sizeof isOn);
    });
}

std::string WebFront::bind(int port)
{
    // bind_to_any_port gives the chosen port or a negative number, but bind_to_port gives just
    // success or failure, so the asked port stands in for its result.
    const int bound = port == 0 ? http_.bind_to_any_port(LOOPBACK) : http_.bind_to_port(LOOPBACK, port) ? port : -1;
    if (bound < 0) {
        throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    }
    return world_.baseUrl = fmt::format("http://{}:{}/", LOOPBACK, bound);
}

void WebFront::run()
{
    http_.listen_after_bind();
}

void WebFront::answerGet(const Request& request, Response& response)
{
    Value fields = queryOf(request);
    // GET names a service with a dot, the tables with a slash: "object.save" becomes
    // "object/save". Further dots stay.
    const std::string service = text::replaceFirst(fields["target_uri"].toText(), ".", "/");
    // Taken out so that the log and the service see just the call's own fields.
    fields.remove("target_uri");
    const Answer answer = callService(service, fields, request, response);
    setJson(response, answer.value);
    if (answer.isCut) {
        cutInHalf(response);
    }
}

void WebFront::answerAmf(const Request& request, Response& response)
{
    const amf::Call call = amf::decodeCall(request.body);
    // One argument is taken as the record of fields. With none or several there is no telling
    // which it is, so the service gets an empty Value.
    const Value fields = call.arguments.size() == 1 ? call.arguments.front() : Value();
    const Answer answer = callService(call.method, fields, request, response);
    // The responder goes back with the reply, so that the client can match it to its call. The
    // fault flag matters in this transport alone; GET sends a fault's record as ordinary JSON.
    response.set_content(amf::encodeReply({answer.value, answer.isFault, call.responder}),
                         std::string(amf::CONTENT_TYPE));
    if (answer.isCut) {
        cutInHalf(response);
    }
}

void WebFront::answerDirectory(const Request&, Response& response)
{
    Lock lock(mutex_);
    // Uses attempt directly, so a test can trouble "directory" by name, but the request is not
    // logged and does not move the clock.
    setJson(response, attempt("directory", lock, response, [this] { return directoryOf(world_); }).value);
}

void WebFront::answerPicture(const Request& request, Response& response)
{
    const Value query = queryOf(request);
    Lock lock(mutex_);
    // The id and the sides are read inside the work, so a trouble that replaces the answer comes
    // before any complaint about them.
    const Answer answer = attempt("picture", lock, response, [&] {
        return drawPortrait(world_.person(request.matches[1].str()), pictureSide(query, "width", "height"),
                            pictureSide(query, "height", "width"));
    });
    response.set_content(answer.value.toText(), "image/png");
}

void WebFront::answerControl(const Request& request, Response& response)
{
    const Value order = parseJson(request.body);
    std::vector<std::string> words;
    for (const Value& word : order["words"].list()) {
        words.push_back(word.toText());
    }
    Lock lock(mutex_);
    // The clock moves first, so that the control takes effect at the time of the test that sent
    // it.
    world_.clock.follow(order["t"]);
    setJson(response, runControl(world_, troubles_, words));
    // This wait gives up the lock, which the released threads need to finish their answers and the
    // logger needs to count them.
    troubles_.waitUntilSent(lock);
}

WebFront::Answer WebFront::callService(const std::string& service, const Value& fields, const Request& request,
                                       Response& response)
{
    // Held through logging, clock and work, so calls change the world one at a time. The log comes
    // before the trouble is looked up, so a call that is made to fail is logged as well.
    Lock lock(mutex_);
    log_.write(service, fields);
    world_.clock.follow(fields["t"]);
    return attempt(service, lock, response, [&] {
        // The cookie decides who is calling. A log-in replaces that caller within the call itself.
        Call call{world_, fields, world_.accountOfSession(cookieOf(request))};
        Record reply = serve(service, call);

        // A refused log-in also ends the one before it, or the next player would be given that account.
        if (service == "login/in") {
            response.set_header("Set-Cookie",
                                fmt::format("{}{}; Path=/; HttpOnly; SameSite=Strict", COOKIE, call.newCookie));
        }
        return reply;
    });
}

WebFront::Answer WebFront::attempt(const std::string& service, Lock& lock, Response& response,
                                   const std::function<Value()>& work)
{
    // Asked once for each call, because asking uses up one of a counted trouble's calls.
    const Trouble trouble = troubles_.take(service);
    switch (trouble.kind) {
    case Trouble::Kind::stall:
        // The lock is free during the wait, so other calls go on. If the wait runs out, the answer
        // is the same as for `fail`.
        troubles_.stall(lock);
        [[fallthrough]];
    case Trouble::Kind::fail:
        response.status = UNAVAILABLE;
        return {errorReply(service, "unavailable")};
    case Trouble::Kind::fault:
        return {Record{{"type", 0}, {"code", "Server.Fault"}, {"message", "a fault for testing"}}, true};
    case Trouble::Kind::refuse:
        return {errorReply(service, "refused for testing")};
    case Trouble::Kind::reply:
        return {trouble.reply};
    case Trouble::Kind::late:
    case Trouble::Kind::cut:
    case Trouble::Kind::none:
        break;
    }
    // Late and cut troubles do the work in full and spoil just its answer. A save may thus have
    // been applied although the game cannot tell, while the kinds above return before any work is
    // done.
    Answer answer{.value = work(), .isCut = trouble.kind == Trouble::Kind::cut};
    if (trouble.kind == Trouble::Kind::late) {
        troubles_.holdBack(lock);
        // Marks exactly the answers that holdBack has counted, which keeps noteSent in step with
        // release.
        response.set_header(LATE_MARK, "1");
    }
    return answer;
}

} // namespace server
