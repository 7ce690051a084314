/*
 * Steps an image through its textures as advance() is fed microseconds. Time that does not fill a
 * frame is kept in microsInFrame_ for the next call, so uneven steps do not make the clip drift.
 */
#include "platform/gpu/MovieClip.h"

#include "platform/gpu/AnimationClock.h"

#include <algorithm>

namespace platform::gpu {

namespace {

int64_t frameLength(double seconds)
{
    // A frame of 0 microseconds would keep the loop in advance() from using up time, and a looping
    // clip would hang there.
    return std::max<int64_t>(secondsToMicros(seconds), 1);
}

} // namespace

std::shared_ptr<MovieClip> MovieClip::create(Textures frames, double framesPerSecond)
{
    return std::make_shared<MovieClip>(std::move(frames), framesPerSecond);
}

MovieClip::MovieClip(Textures frames, double framesPerSecond)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames))
{
    // Written as a negation so that NaN is refused too.
    if (!(framesPerSecond > 0)) {
        throw std::invalid_argument("a movie clip needs a frame rate above 0");
    }
    frameMicros_.assign(frames_.size(), frameLength(1 / framesPerSecond));
}

void MovieClip::stop()
{
    pause();
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame)
{
    microsInFrame_ = 0;
    showFrame(frame);
}

void MovieClip::setFrameDuration(int frame, double seconds)
{
    frameMicros_[std::clamp(frame, 0, numFrames() - 1)] = frameLength(seconds);
}

void MovieClip::advance(int64_t micros)
{
    if (!isPlaying_) {
        return;
    }
    int frame = frame_;
    bool hasEnded = false;
    microsInFrame_ += micros;
    // With frames of 100000 microseconds, 250000 from the start of frame 0 lead to frame 2, with
    // 50000 left over.
    while (isPlaying_ && microsInFrame_ >= frameMicros_[frame]) {
        microsInFrame_ -= frameMicros_[frame];
        const bool isLast = frame == numFrames() - 1;
        hasEnded = hasEnded || isLast;
        if (isLast && !loops_) {
            pause();
        } else {
            frame = isLast ? 0 : frame + 1;
        }
    }
    showFrame(frame);
    // Comes after the new frame is shown, and once per call even if several rounds have passed.
    if (hasEnded) {
        completed.emitGuarded();
    }
}

void MovieClip::dropListeners()
{
    completed.clear();
    AnimationClock::remove(sharedFrom(this));
    Image::dropListeners();
}

void MovieClip::showFrame(int frame)
{
    frame_ = std::clamp(frame, 0, numFrames() - 1);
    setTexture(frames_[frame_]);
}

} // namespace platform::gpu
