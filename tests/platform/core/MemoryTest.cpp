#include "platform/core/Memory.h"

#include "support/Sanitised.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

using namespace platform;

namespace {

size_t residentBytes()
{
    size_t pages = 0;
    size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

// A screen that lets go of its large pictures, and then rests, is left with their pages given back to the system,
// without anyone asking for it: here blocks that lie below one that stays, so that freeing them leaves pages in the
// middle of the heap, which only a hand-back returns.
TEST(Memory, WhatIsFreedAsideIsHandedBackOnceTheFreeingSettles)
{
    if (support::IS_SANITISED) {
        GTEST_SKIP() << "the sanitiser's allocator holds what is freed";
    }
    // Under the size from which malloc() maps a block of its own, and from which freeing it unmaps it.
    constexpr size_t BLOCK = size_t{64} * 1024;
    constexpr size_t BLOCKS = 512;
    std::vector<void*> blocks;
    for (size_t index = 0; index < BLOCKS; ++index) {
        blocks.push_back(std::malloc(BLOCK));
        ASSERT_NE(blocks.back(), nullptr);
        std::memset(blocks.back(), 1, BLOCK);
    }
    void* staying = std::malloc(BLOCK);
    ASSERT_NE(staying, nullptr);
    std::memset(staying, 1, BLOCK);

    const size_t before = residentBytes();
    for (void* block : blocks) {
        freeAside(block);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (residentBytes() + BLOCKS * BLOCK / 2 > before && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_LE(residentBytes() + BLOCKS * BLOCK / 2, before);
    std::free(staying);
}

} // namespace
