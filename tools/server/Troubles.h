#pragma once

#include "platform/core/Value.h"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace server {

// What a test wants to go wrong with a service.
struct Trouble {
    enum class Kind { none, fail, fault, refuse, reply, stall, late, cut };

    Kind kind = Kind::none;
    platform::Value reply = {};

    // Without a count it lasts until it is mended.
    std::optional<int> callsLeft = {};
};

// The troubles in force, and the answers that they hold back. Every use needs the server's lock.
class Troubles {
public:
    static constexpr std::string_view EVERY_SERVICE = "*";

    void add(const std::string& service, Trouble trouble);
    void mend(const std::string& service);

    // The trouble that a call meets now.
    Trouble take(const std::string& service);

    // These give up the lock while they wait: for the next release, and for longer than any caller does.
    void holdBack(std::unique_lock<std::mutex>& lock);
    void stall(std::unique_lock<std::mutex>& lock);

    // Lets the late answers go. A test that waits until they are sent gets them in its very next frame.
    void release();
    void noteSent();
    void waitUntilSent(std::unique_lock<std::mutex>& lock);

private:
    std::map<std::string, Trouble, std::less<>> troubles_;
    std::condition_variable changed_;
    int releases_ = 0;
    int heldBack_ = 0;
    int unsent_ = 0;
};

} // namespace server
