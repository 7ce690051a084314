/*
 * Keeps at most one trouble for each service name and makes threads wait on a shared condition
 * variable. An answer held by holdBack is counted, release moves that count to the unsent ones,
 * and noteSent takes them off again until waitUntilSent can return.
 */
#include "server/Troubles.h"

#include <utility>

namespace server {

namespace {

constexpr std::chrono::minutes LONGEST_STALL{5};
constexpr std::chrono::seconds LONGEST_SENDING{2};

} // namespace

void Troubles::add(const std::string& service, Trouble trouble)
{
    troubles_[service] = std::move(trouble);
}

void Troubles::mend(const std::string& service)
{
    std::erase_if(troubles_, [&](const auto& entry) { return service == EVERY_SERVICE || entry.first == service; });
}

Trouble Troubles::take(const std::string& service)
{
    // A trouble for the service itself goes before the one for every service.
    const auto found = troubles_.contains(service) ? troubles_.find(service) : troubles_.find(EVERY_SERVICE);
    if (found == troubles_.end()) {
        return {};
    }
    // Copied first, because the last counted call erases the entry. With callsLeft at 1 this call
    // still meets the trouble.
    Trouble trouble = found->second;
    if (auto& left = found->second.callsLeft; left && --*left == 0) {
        troubles_.erase(found);
    }
    return trouble;
}

void Troubles::holdBack(std::unique_lock<std::mutex>& lock)
{
    ++heldBack_;
    // Compares release counts, since noteSent wakes this condition too and must not let an answer
    // go early.
    changed_.wait(lock, [this, before = releases_] { return releases_ != before; });
}

void Troubles::stall(std::unique_lock<std::mutex>& lock)
{
    changed_.wait_for(lock, LONGEST_STALL, [] { return false; });
}

void Troubles::release()
{
    ++releases_;
    unsent_ += std::exchange(heldBack_, 0);
    changed_.notify_all();
}

void Troubles::noteSent()
{
    --unsent_;
    changed_.notify_all();
}

void Troubles::waitUntilSent(std::unique_lock<std::mutex>& lock)
{
    // An answer whose caller has gone is never sent.
    changed_.wait_for(lock, LONGEST_SENDING, [this] { return unsent_ <= 0; });
    unsent_ = 0;
}

} // namespace server
