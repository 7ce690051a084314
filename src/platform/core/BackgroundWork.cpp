#include "platform/core/BackgroundWork.h"

#include <condition_variable>
#include <mutex>

namespace platform {

namespace {

// Made at the first work, after the folder and the libraries that it reads with, so that it is destroyed before them.
class Running {
public:
    Running() = default;
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    ~Running() { waitForAll(); }

    void begin()
    {
        const std::scoped_lock lock(mutex_);
        ++count_;
    }

    void end()
    {
        const std::scoped_lock lock(mutex_);
        --count_;
        ended_.notify_all();
    }

    bool isRunning()
    {
        const std::scoped_lock lock(mutex_);
        return count_ > 0;
    }

    void waitForAll()
    {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return count_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    int count_ = 0;
};

Running& running()
{
    static Running running;
    return running;
}

} // namespace

void BackgroundWork::begin()
{
    running().begin();
}

void BackgroundWork::end()
{
    running().end();
}

void BackgroundWork::waitForAll()
{
    running().waitForAll();
}

bool BackgroundWork::isRunning()
{
    return running().isRunning();
}

} // namespace platform
