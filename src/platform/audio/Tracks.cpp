/*
 * Mixes the sounds that are playing into one block of 16-bit samples. Tracks::mix() zeroes a
 * 32-bit sum, lets each track add its scaled samples to it, and narrows the sum to 16 bits only
 * after the last one. One mutex guards the list and both buffers, so add() and remove() wait for a
 * mix that is under way. A track that has ended adds nothing but stays in the list until remove()
 * is called.
 */
#include "platform/audio/Tracks.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace platform {

namespace {

constexpr int SPEAKERS = device::SPEAKERS;

// A `count` of 0 touches neither pointer, so `samples` may then be null. At a volume of 64, half
// of FULL_VOLUME, a sample of 1000 adds 500.
void addAtVolume(int32_t* sum, const int16_t* samples, size_t count, int volume)
{
    for (size_t index = 0; index < count; ++index) {
        sum[index] += samples[index] * volume / Track::FULL_VOLUME;
    }
}

} // namespace

void Track::mixInto(int32_t* sum, int frames, int16_t* scratch)
{
    if (hasEnded) {
        return;
    }
    if (stream) {
        mixStream(sum, frames, scratch);
    } else {
        mixSamples(sum, frames);
    }
}

void Track::mixSamples(int32_t* sum, int frames)
{
    // Only whole frames count: with two speakers, 7 samples are played as 6.
    const size_t size = samples ? samples->size() / SPEAKERS * SPEAKERS : 0;
    const int level = volume;
    for (int done = 0; done < frames && !hasEnded;) {
        // Takes what is left of the sound or of the block, whichever is less. Limiting `next` to
        // `size` keeps the unsigned subtraction from wrapping round.
        const size_t count = std::min(size - std::min(next, size), size_t(frames - done) * SPEAKERS);
        addAtVolume(sum + size_t(done) * SPEAKERS, samples ? samples->data() + next : nullptr, count, level);
        next += count;
        done += static_cast<int>(count / SPEAKERS);
        if (next >= size) {
            next = 0;
            // An empty sound ends even when it repeats, as the loop would otherwise never advance.
            hasEnded = !repeats || size == 0;
        }
    }
}

void Track::mixStream(int32_t* sum, int frames, int16_t* scratch)
{
    const int level = volume;
    bool isRewound = false;
    for (int done = 0; done < frames && !hasEnded;) {
        const int read = stream->read(scratch, frames - done);
        addAtVolume(sum + size_t(done) * SPEAKERS, scratch, size_t(read) * SPEAKERS, level);
        done += read;
        // A short read is taken as the end of the stream. A first read of 0 may still rewind,
        // since the block before may have stopped exactly at the end.
        if (done < frames) {
            // A file that gives nothing even from its start would start again forever.
            hasEnded = !repeats || (isRewound && read == 0) || !stream->seek(0);
            isRewound = true;
        }
    }
}

void Tracks::add(std::shared_ptr<Track> track)
{
    const std::scoped_lock lock(mutex_);
    tracks_.push_back(std::move(track));
}

void Tracks::remove(const Track* track)
{
    // The track goes after the lock, on this thread.
    std::shared_ptr<Track> removed;
    // Taken after `removed` is declared, so it is released before that reference goes and a last
    // reference is not destroyed under the lock.
    const std::scoped_lock lock(mutex_);
    const auto found = std::ranges::find_if(tracks_, [track](const auto& other) { return other.get() == track; });
    if (found != tracks_.end()) {
        removed = std::move(*found);
        tracks_.erase(found);
    }
}

void Tracks::mix(int16_t* out, int frames)
{
    const std::scoped_lock lock(mutex_);
    const size_t count = size_t(std::max(frames, 0)) * SPEAKERS;
    // The device asks for the same number each time: these grow only at the first.
    sum_.assign(count, 0);
    scratch_.resize(std::max(scratch_.size(), count));
    for (const auto& track : tracks_) {
        track->mixInto(sum_.data(), frames, scratch_.data());
    }
    for (size_t index = 0; index < count; ++index) {
        // Two samples of 30000 add up to 60000 and are written as 32767 instead of wrapping to a
        // negative value.
        out[index] = static_cast<int16_t>(
            std::clamp<int32_t>(sum_[index], std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
    }
}

} // namespace platform
