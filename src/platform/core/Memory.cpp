#include "platform/core/Memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

namespace {

void handBack()
{
    malloc_trim(0);
}

// What a piece of work does to the heap, besides its own.
enum class Effect : unsigned char { frees, releases };

// One thread that does what it is handed, in turn. It lives as long as the process, as memory goes up to its end.
class Giver {
public:
    Giver()
    {
        std::thread([this] { run(); }).detach();
    }

    // A process forked from this one has none of its threads.
    bool isOfThisProcess() const { return process_ == getpid(); }

    // Work that frees memory leaves the free pages to be handed back once no more work has come for a while, unless
    // work that hands them back comes first.
    void hand(std::function<void()> work, Effect effect)
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back({std::move(work), effect});
        handed_.notify_one();
    }

private:
    struct Work {
        std::function<void()> call;
        Effect effect;
    };

    [[noreturn]] void run()
    {
        bool owesRelease = false;
        for (;;) {
            std::unique_lock lock(mutex_);
            const auto isHanded = [this] { return !waiting_.empty(); };
            if (owesRelease && !handed_.wait_for(lock, SETTLING, isHanded)) {
                lock.unlock();
                handBack();
                owesRelease = false;
                continue;
            }
            handed_.wait(lock, isHanded);
            const Work work = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            work.call();
            owesRelease = work.effect == Effect::frees || (owesRelease && work.effect != Effect::releases);
        }
    }

    // A screen that lets go of a large picture often lets go of more in the frames after it.
    static constexpr std::chrono::milliseconds SETTLING{500};

    const pid_t process_ = getpid();
    std::mutex mutex_;
    std::condition_variable handed_;
    std::deque<Work> waiting_;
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
void giveAside(const std::function<void()>& work, Effect effect)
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
        giver->hand(work, effect);
    } catch (const std::exception&) {
        work();
    }
}

} // namespace

void releaseFreeMemory()
{
    // Without this, what a screen freed would stay counted as the game's for as long as it runs.
    giveAside(handBack, Effect::releases);
}

void freeAside(void* memory)
{
    giveAside([memory] { std::free(memory); }, Effect::frees);
}

void* allocateToWrite(size_t bytes)
{
    constexpr size_t HUGE_PAGE = size_t(2) << 20;
    const bool isHuge = bytes >= HUGE_PAGE / 2;
    const size_t held = isHuge ? (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE : bytes;
    void* block = isHuge ? std::aligned_alloc(HUGE_PAGE, held) : std::malloc(std::max<size_t>(bytes, 1));
    if (!block) {
        return nullptr;
    }
#if defined(MADV_HUGEPAGE) && defined(MADV_POPULATE_WRITE)
    static const auto PAGE = size_t(sysconf(_SC_PAGESIZE));
    auto* const start = static_cast<std::byte*>(block);
    if (isHuge) {
        madvise(block, held, MADV_HUGEPAGE);
    }
    // A system without these leaves the pages to be faulted in.
    const size_t skipped = (PAGE - reinterpret_cast<uintptr_t>(start) % PAGE) % PAGE;
    if (bytes > skipped + PAGE) {
        madvise(start + skipped, (bytes - skipped) / PAGE * PAGE, MADV_POPULATE_WRITE);
    }
#endif
    std::memset(block, 0, bytes);
    return block;
}

void releaseAside(std::shared_ptr<const void> held)
{
    // Held by the work alone, so that no copy of it can be the last to go here.
    auto* owned = new std::shared_ptr<const void>(std::move(held));
    giveAside([owned] { delete owned; }, Effect::frees);
}

} // namespace platform
