/*
 * Mixes short effects and streamed files into one buffer of 16-bit samples and compares the result
 * number by number, with no device or clock involved. Samples of the two speakers alternate, so
 * the expected lists read in pairs, one pair to a frame. A track keeps its place from one mix to
 * the next, and its hasEnded flag tells that it has run out.
 */
#include "platform/audio/Tracks.h"

#include "platform/audio/Sound.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

using Samples = std::vector<int16_t>;

std::shared_ptr<Track> effect(Samples samples, int volume = Track::FULL_VOLUME, bool repeats = false, size_t next = 0)
{
    auto track = std::make_shared<Track>();
    track->samples = std::make_shared<const Samples>(std::move(samples));
    track->volume = volume;
    track->repeats = repeats;
    // The place is counted in samples, not frames: with two speakers, 2 means the second frame.
    track->next = next;
    return track;
}

Samples mix(Tracks& tracks, int frames)
{
    // The buffer starts out full of ones, so a zero in the result shows that mixing overwrites
    // what was there, silence included.
    Samples out(size_t(frames) * device::SPEAKERS, 1);
    tracks.mix(out.data(), frames);
    return out;
}

TEST(Tracks, EffectsAddUpAtTheirVolumesAndClipAtTheLimits)
{
    Tracks tracks;
    tracks.add(effect({1000, -1000, 30000, -30000, 7, -7}));
    tracks.add(effect({1000, -1000, 30000, -30000, 7, -7}, Track::FULL_VOLUME / 2));
    // At half volume the second effect adds 500 to 1000. The sum of 30000 and 15000 is held at
    // 32767, and 7 with 3.5 gives 10, cut towards zero on both sides. The fourth frame lies past
    // both effects and is silent.
    EXPECT_EQ(mix(tracks, 4), (Samples{1500, -1500, 32767, -32768, 10, -10, 0, 0}));
}

TEST(Tracks, EffectsEndStartAgainOrGoAsAsked)
{
    Tracks tracks;
    const auto once = effect({1, 1, 2, 2, 3, 3}, Track::FULL_VOLUME, false, 2);
    const auto looped = effect({10, 10, 20, 20}, Track::FULL_VOLUME, true);
    const auto removed = effect({100, 100, 100, 100, 100, 100});
    for (const auto& track : {once, looped, removed}) {
        tracks.add(track);
    }
    tracks.remove(removed.get());

    // The first starts at its second frame.
    EXPECT_EQ(mix(tracks, 3), (Samples{12, 12, 23, 23, 10, 10}));
    // The sums were 2 + 10 and 3 + 20, then 10 from the looped effect alone. It goes on from its
    // second frame in the next mix, hence 20, 10, 20. The removed effect's 100 shows up nowhere.
    EXPECT_TRUE(once->hasEnded);
    EXPECT_EQ(mix(tracks, 3), (Samples{20, 20, 10, 10, 20, 20}));
    EXPECT_FALSE(looped->hasEnded);

    // An effect with nothing left to play, or nothing at all, ends at once.
    const auto beyond = effect({5, 5}, Track::FULL_VOLUME, false, 4);
    // With no samples there is no start to go back to, so even a repeating effect has to end here
    // instead of looping without progress.
    const auto empty = effect({}, Track::FULL_VOLUME, true);
    tracks.remove(looped.get());
    tracks.add(beyond);
    tracks.add(empty);
    EXPECT_EQ(mix(tracks, 1), (Samples{0, 0}));
    EXPECT_TRUE(beyond->hasEnded);
    EXPECT_TRUE(empty->hasEnded);
}

// A stream gives what decoding the whole file gives; repeating, it starts again within the same buffer.
TEST(Tracks, AStreamPlaysTheFileAsDecodedAndRepeats)
{
    const auto& file = Sound::find("sClick")->file;
    const Samples whole = decodeOgg(file);
    ASSERT_GT(whole.size(), 1000U);
    const int frames = static_cast<int>(whole.size() / device::SPEAKERS);

    for (const bool repeats : {false, true}) {
        Tracks tracks;
        const auto track = std::make_shared<Track>();
        track->stream = std::make_unique<OggStream>(file);
        track->repeats = repeats;
        tracks.add(track);

        // The 100 frames beyond the file are 200 samples: the file's first 200 again when it
        // repeats, zeros when it does not.
        const Samples out = mix(tracks, frames + 100);
        EXPECT_TRUE(std::equal(whole.begin(), whole.end(), out.begin())) << repeats;
        const Samples after(out.begin() + static_cast<std::ptrdiff_t>(whole.size()), out.end());
        EXPECT_EQ(after, repeats ? Samples(whole.begin(), whole.begin() + 200) : Samples(200, 0)) << repeats;
        EXPECT_EQ(track->hasEnded, !repeats);
    }
}

} // namespace
