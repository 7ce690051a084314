#include "server/Troubles.h"

namespace server {

namespace {

constexpr std::chrono::minutes LONGEST_WAIT{5};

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
    const auto found = troubles_.contains(service) ? troubles_.find(service) : troubles_.find(EVERY_SERVICE);
    if (found == troubles_.end()) {
        return {};
    }
    const Trouble trouble = found->second;
    if (auto& left = found->second.callsLeft; left && --*left == 0) {
        troubles_.erase(found);
    }
    return trouble;
}

void Troubles::holdBack(std::unique_lock<std::mutex>& lock)
{
    released_.wait_for(lock, LONGEST_WAIT, [this, before = releases_] { return releases_ != before; });
}

void Troubles::stall(std::unique_lock<std::mutex>& lock)
{
    released_.wait_for(lock, LONGEST_WAIT, [] { return false; });
}

void Troubles::release()
{
    ++releases_;
    released_.notify_all();
}

} // namespace server
