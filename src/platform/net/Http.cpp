/*
 * Runs HTTP requests through libcurl's multi interface without holding up the frame. send() only
 * lists a Transfer with the Client; poll(), called by the frames, starts it, lets the library work
 * and calls back the transfers that ended. progressUntil() and waitForEach() move the same
 * transfers on outside a poll but leave the callbacks to poll(). Every ending, whether a reply, an
 * error, a timeout or a drop, goes through finish(). Nothing here takes a lock, so the calls have
 * to come from one thread.
 */
#include "platform/net/Http.h"

#include "platform/core/Clock.h"
#include "platform/core/Frames.h"
#include "platform/core/Singleton.h"
#include "platform/core/Text.h"
#include "platform/net/CurlLibrary.h"
#include "platform/storage/BuildSettings.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform::http {

namespace {

using RealClock = std::chrono::steady_clock;

constexpr long MAX_REDIRECTS = 5;
// The longest sleep in one turn of waitForEach(), and so roughly how far it can overrun its limit.
constexpr int POLL_MILLIS = 10;
constexpr auto SHUTDOWN_PATIENCE = std::chrono::seconds(1);

bool isLoopback(std::string_view url)
{
    const std::string_view rest = url.substr(url.find("://") + 3);
    const std::string_view host = rest.substr(0, rest.find_first_of(":/?"));
    return host == "127.0.0.1" || host == "localhost" || rest.starts_with("[::1]");
}

// One request, from send() until its callback.
struct Transfer {
    // A transfer that cannot be started goes from waiting straight to done.
    enum class Stage { waiting, running, done };

    // While the transfer runs, the library holds pointers to it and into the request's body, so
    // neither may move or change. Holding transfers by unique_ptr keeps their addresses when the
    // list grows.
    Request request;
    Callback<const Response&> callback;
    // Compared with the platform's clock, in poll() alone; startedAt is real time and serves
    // waitForEach().
    int64_t deadlineMillis = 0;

    Stage stage = Stage::waiting;
    RealClock::time_point startedAt;
    Response response;
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
};

size_t receive(const char* bytes, size_t, size_t count, Transfer* transfer)
{
    // Taking fewer bytes than offered makes the library abort with CURLE_WRITE_ERROR, which
    // errorOf() words as a reply that is too large. A body of exactly maxReplyBytes still passes.
    if (transfer->response.body.size() + count > transfer->request.maxReplyBytes) {
        return 0;
    }
    transfer->response.body.append(bytes, count);
    return count;
}

const CurlLibrary& curl()
{
    return CurlLibrary::get();
}

class Client : public Singleton<Client> {
public:
    explicit Client(Key key) : Singleton(key)
    {
        Frames::polling().add({this, &Client::poll});
        // Between frames the requests go on, but their callbacks wait for a frame.
        Frames::resting().add({this, [this](int64_t& quiet) { quiet = transfers_.empty() ? quiet : 0; }});
    }

    void add(Request request, Callback<const Response&> callback)
    {
        // Read before the request is moved from. The time runs from here, not from the start of
        // the transfer.
        const int64_t timeout =
            request.timeoutMillis ? *request.timeoutMillis : BuildSettings::current().requestTimeoutMillis;
        transfers_.push_back(
            std::make_unique<Transfer>(Transfer{std::move(request), std::move(callback), Clock::millis() + timeout}));
    }

    int count() const { return static_cast<int>(transfers_.size()); }

    void waitForEach(RealClock::duration patience, RealClock::time_point limit = RealClock::time_point::max())
    {
        for (const auto& transfer : transfers_) {
            start(*transfer);
            // The patience counts from the transfer's own start, so one that was already running
            // gets only what remains. A transfer that failed in start() is done and skips the
            // loop. perform() moves the other running transfers on as well.
            const auto until = std::min(transfer->startedAt + patience, limit);
            while (transfer->stage == Transfer::Stage::running && RealClock::now() < until) {
                curl().multi_poll(multi_, nullptr, 0, POLL_MILLIS, nullptr);
                perform();
            }
        }
    }

    // The exchange of a request takes several turns (connecting, sending, reading), and a frame's poll takes one: left
    // to the frames, a reply from the next room would take three of them.
    void progressUntil(RealClock::time_point until)
    {
        for (const auto& transfer : transfers_) {
            start(*transfer);
        }
        using Millis = std::chrono::milliseconds;
        // The poll returns early when a socket is ready, so the time left is worked out anew each
        // turn. With less than a whole millisecond left the cast gives 0 and the loop ends, rather
        // than spinning with a timeout of 0.
        for (Millis left;
             isRunning() && (left = std::chrono::duration_cast<Millis>(until - RealClock::now())) >= Millis(1);) {
            curl().multi_poll(multi_, nullptr, 0, static_cast<int>(left.count()), nullptr);
            perform();
        }
        // When the transfers end early, this still waits out the rest of the time.
        std::this_thread::sleep_until(until);
    }

    void dropAll()
    {
        // A transfer that is done but has not called back yet is dropped too; finish() then
        // changes nothing.
        for (const auto& transfer : std::exchange(transfers_, {})) {
            finish(*transfer, "dropped");
        }
    }

    bool isNetworkOn = true;

private:
    void poll()
    {
        if (transfers_.empty()) {
            return;
        }
        for (const auto& transfer : transfers_) {
            start(*transfer);
        }
        perform();

        // Callbacks send further requests, so the list is put in order before the first one runs.
        std::vector<std::unique_ptr<Transfer>> ended;
        for (auto& transfer : std::exchange(transfers_, {})) {
            // Checked after perform(), and finish() keeps the first ending, so a reply completed
            // in this very poll counts even when its deadline has passed.
            if (Clock::millis() >= transfer->deadlineMillis) {
                finish(*transfer, "no answer in time");
            }
            (transfer->stage == Transfer::Stage::done ? ended : transfers_).push_back(std::move(transfer));
        }
        for (const auto& transfer : ended) {
            guarded([&] { transfer->callback(transfer->response); });
        }
    }

    bool isRunning() const
    {
        return std::ranges::any_of(transfers_,
                                   [](const auto& transfer) { return transfer->stage == Transfer::Stage::running; });
    }

    void start(Transfer& transfer)
    {
        if (transfer.stage != Transfer::Stage::waiting) {
            return;
        }
        // Looked at only when a transfer starts: those already running go on after the network is
        // switched off.
        if (!isNetworkOn) {
            finish(transfer, "the network is off");
        } else if (!isWebAddress(transfer.request.url)) {
            finish(transfer, "not an http or https address");
        } else {
            openLibrary();
            transfer.handle = curl().easy_init();
            configure(transfer);
            curl().multi_add_handle(multi_, transfer.handle);
            transfer.stage = Transfer::Stage::running;
            transfer.startedAt = RealClock::now();
        }
    }

    void openLibrary()
    {
        // perform() takes a null multi_ to mean that no transfer has been started yet.
        if (!multi_) {
            multi_ = curl().multi_init();
            cookies_ = curl().share_init();
            curl().share_setopt(cookies_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        }
    }

    void configure(Transfer& transfer) const
    {
        CURL* const handle = transfer.handle;
        const Request& request = transfer.request;
        curl().easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        // perform() finds the transfer that belongs to a finished handle through this pointer.
        curl().easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
        curl().easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        curl().easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
        curl().easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl().easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl().easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl().easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl().easy_setopt(handle, CURLOPT_SHARE, cookies_);
        curl().easy_setopt(handle, CURLOPT_COOKIEFILE, "");
        // When a kept connection turns out dead the library sends again, which could repeat a write.
        curl().easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
        if (isLoopback(request.url)) {
            curl().easy_setopt(handle, CURLOPT_PROXY, "");
        }
        // The library does not copy the body, which must stay in place until finish(). The size is
        // given because a body may contain zero bytes, as AMF does, and would otherwise be cut at
        // the first.
        if (request.body) {
            curl().easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
            curl().easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        }
        for (const std::string& header : request.headers) {
            transfer.headers = curl().slist_append(transfer.headers, header.c_str());
        }
        curl().easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers);
    }

    void perform()
    {
        if (!multi_) {
            return;
        }
        int left = 0;
        curl().multi_perform(multi_, &left);
        // Removing the handle in finish() invalidates the message, so its result is read
        // beforehand, as an argument of the call.
        while (const CURLMsg* message = curl().multi_info_read(multi_, &left)) {
            Transfer* transfer = nullptr;
            long status = 0;
            curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            curl().easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            transfer->response.status = static_cast<int>(status);
            finish(*transfer, errorOf(message->data.result, status));
        }
    }

    static std::string errorOf(CURLcode result, long status)
    {
        if (result != CURLE_OK) {
            return result == CURLE_WRITE_ERROR ? "the reply is too large" : curl().easy_strerror(result);
        }
        // 204 / 100 is 2 and gives no error; 404 gives "HTTP status 404". The body received is
        // kept in both cases.
        return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
    }

    // May be called at any stage, and the first ending stands. Only a running transfer has a
    // handle to release: it leaves the multi handle before its cleanup, and the header list, which
    // the library does not copy, is freed last.
    void finish(Transfer& transfer, std::string error)
    {
        const Transfer::Stage stage = std::exchange(transfer.stage, Transfer::Stage::done);
        if (stage != Transfer::Stage::done) {
            transfer.response.error = std::move(error);
        }
        if (stage == Transfer::Stage::running) {
            curl().multi_remove_handle(multi_, transfer.handle);
            curl().easy_cleanup(transfer.handle);
            curl().slist_free_all(transfer.headers);
        }
    }

    std::vector<std::unique_ptr<Transfer>> transfers_;
    CURLM* multi_ = nullptr;
    CURLSH* cookies_ = nullptr;
};

} // namespace

void prepare()
{
    CurlLibrary::loadBeside();
}

void send(Request request, Callback<const Response&> callback)
{
    Client::getInstance().add(std::move(request), std::move(callback));
}

std::string encodeQuery(const Record& variables)
{
    std::vector<std::string> pairs;
    for (const auto& [name, value] : variables) {
        pairs.push_back(text::urlEncode(name) + "=" + text::urlEncode(value.toText()));
    }
    return text::join(pairs, "&");
}

bool isWebAddress(std::string_view url)
{
    const std::string lower = text::toLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

void setNetworkOn(bool isOn)
{
    Client::getInstance().isNetworkOn = isOn;
}

int requestsInFlight()
{
    return Client::getInstance().count();
}

void progressUntil(std::chrono::steady_clock::time_point until)
{
    Client::getInstance().progressUntil(until);
}

void waitForReplies(int64_t realMillisEach)
{
    Client::getInstance().waitForEach(std::chrono::milliseconds(realMillisEach));
}

void shutDown()
{
    // The limit covers all transfers together: the wait ends after about one second in total, not
    // one second for each.
    Client::getInstance().waitForEach(SHUTDOWN_PATIENCE, RealClock::now() + SHUTDOWN_PATIENCE);
    Client::getInstance().dropAll();
}

} // namespace platform::http
