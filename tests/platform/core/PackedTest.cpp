#include "platform/core/Packed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace platform;

namespace {

std::vector<std::byte> unpacked(const Packed& packed)
{
    std::vector<std::byte> bytes(packed.size());
    packed.unpackInto(bytes);
    return bytes;
}

} // namespace

// What is held comes back byte for byte, packed where that saves room and as it was where it does not.
TEST(Packed, GivesBackTheBytesItWasGiven)
{
    std::vector<std::byte> rows(size_t{256} * 64 * 4);
    for (size_t index = 0; index < rows.size(); ++index) {
        rows[index] = std::byte((index / 4 % 256) / 16);
    }
    std::vector<std::byte> noise(4096);
    std::mt19937 random(7);
    for (auto& byte : noise) {
        byte = std::byte(random());
    }
    const std::vector<std::byte> nothing;

    const Packed packedRows(rows);
    EXPECT_TRUE(packedRows.isPacked());
    EXPECT_LT(packedRows.heldBytes(), rows.size() / 10);
    EXPECT_EQ(unpacked(packedRows), rows);

    const Packed packedNoise(noise);
    EXPECT_FALSE(packedNoise.isPacked());
    EXPECT_EQ(unpacked(packedNoise), noise);

    EXPECT_EQ(unpacked(Packed(nothing)), nothing);
    std::string text;
    for (int part = 0; part < 100; ++part) {
        text += "<path d=\"M0 0h10\"/>";
    }
    EXPECT_EQ(Packed(text).text(), text);
}

// A start's first picture does not wait for the library: meanwhile what is held stays as it is, and still comes back.
TEST(Packed, HoldsBytesPlainWhileToldSo)
{
    const std::string text(4000, 'x');
    Packed::holdPlain(true);
    const Packed held(text);
    Packed::holdPlain(false);
    EXPECT_FALSE(held.isPacked());
    EXPECT_EQ(held.text(), text);
    EXPECT_TRUE(Packed(text).isPacked());
}

// Each thread packs with contexts of its own, small bytes and large ones in turn, and what another packed unpacks too.
TEST(Packed, ThreadsPackAndUnpackSideBySide)
{
    const auto textOf = [](int thread, int round) {
        std::string text;
        for (int part = 0; part < 10 + round * (round % 7 == 0 ? 400 : 3); ++part) {
            text += "<rect x=\"" + std::to_string(thread * 1000 + part) + "\"/>";
        }
        return text;
    };
    constexpr int THREADS = 4;
    constexpr int ROUNDS = 60;
    std::vector<std::vector<Packed>> packed(THREADS);
    std::vector<int> wrong(THREADS, 0);
    {
        std::vector<std::jthread> threads;
        threads.reserve(THREADS);
        for (int thread = 0; thread < THREADS; ++thread) {
            threads.emplace_back([&, thread] {
                for (int round = 0; round < ROUNDS; ++round) {
                    packed[thread].emplace_back(textOf(thread, round));
                    wrong[thread] += packed[thread].back().text() != textOf(thread, round);
                }
            });
        }
    }
    for (int thread = 0; thread < THREADS; ++thread) {
        EXPECT_EQ(wrong[thread], 0) << thread;
        const Packed& large = packed[(thread + 1) % THREADS][ROUNDS - 4];
        EXPECT_TRUE(large.isPacked());
        EXPECT_EQ(large.text(), textOf((thread + 1) % THREADS, ROUNDS - 4));
    }
}

TEST(Packed, RefusesRoomOfAnotherSize)
{
    const Packed packed(std::string(1000, 'x'));
    std::vector<std::byte> room(999);
    EXPECT_THROW(packed.unpackInto(room), std::invalid_argument);
}
