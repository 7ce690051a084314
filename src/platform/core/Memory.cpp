#include "platform/core/Memory.h"

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

namespace {

// One thread that does what it is handed, in turn. It lives as long as the process, as memory goes up to its end.
class Giver {
public:
    Giver()
    {
        std::thread([this] { run(); }).detach();
    }

    // A process forked from this one has none of its threads.
    bool isOfThisProcess() const { return process_ == getpid(); }

    void hand(std::function<void()> work)
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(work));
        handed_.notify_one();
    }

private:
    [[noreturn]] void run()
    {
        for (;;) {
            std::unique_lock lock(mutex_);
            handed_.wait(lock, [this] { return !waiting_.empty(); });
            const std::function<void()> work = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            work();
        }
    }

    const pid_t process_ = getpid();
    std::mutex mutex_;
    std::condition_variable handed_;
    std::deque<std::function<void()>> waiting_;
};

Giver* makeGiver()
{
    try {
        return new Giver;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Does the work on the giver's thread, or here when no thread can be had. Givers are never destroyed: work may come up
// to the end of the process; and a forked process makes its own, leaving its parent's as it was copied.
void giveAside(const std::function<void()>& work)
{
    static std::atomic<Giver*> current = makeGiver();
    Giver* giver = current.load();
    if (giver && !giver->isOfThisProcess()) {
        giver = makeGiver();
        current.store(giver);
    }
    if (!giver) {
        work();
        return;
    }
    try {
        giver->hand(work);
    } catch (const std::exception&) {
        work();
    }
}

} // namespace

void releaseFreeMemory()
{
    // Without this, what a screen freed would stay counted as the game's for as long as it runs.
    giveAside([] { malloc_trim(0); });
}

void freeAside(void* memory)
{
    giveAside([memory] { std::free(memory); });
}

void releaseAside(std::shared_ptr<const void> held)
{
    // Held by the work alone, so that no copy of it can be the last to go here.
    auto* owned = new std::shared_ptr<const void>(std::move(held));
    giveAside([owned] { delete owned; });
}

} // namespace platform
