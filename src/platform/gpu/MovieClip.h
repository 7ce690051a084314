#pragma once

#include "platform/gpu/Image.h"

namespace platform::gpu {

// An image that steps through textures. It starts out playing and looping, but moves only while it is on the
// AnimationClock. Frames count from 0.
class MovieClip : public Image {
public:
    using Textures = std::vector<std::shared_ptr<Texture>>;

    // Throws std::invalid_argument without a frame.
    static std::shared_ptr<MovieClip> create(Textures frames, double framesPerSecond = 12);
    MovieClip(Textures frames, double framesPerSecond);

    // The last frame has had its time.
    Signal<> completed;

    void play() { isPlaying_ = true; }
    void pause() { isPlaying_ = false; }

    // Pauses, and goes back to the first frame.
    void stop();
    bool isPlaying() const { return isPlaying_; }

    // A clip that does not loop pauses on its last frame.
    void setLoops(bool loops) { loops_ = loops; }

    const Textures& frames() const { return frames_; }
    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return frame_; }

    // A frame out of range is the nearest.
    void setCurrentFrame(int frame);
    void setFrameDuration(int frame, double seconds);

    void advance(int64_t micros);

protected:
    void dropListeners() override;

private:
    void showFrame(int frame);

    Textures frames_;
    std::vector<int64_t> frameMicros_;
    int frame_ = 0;
    int64_t microsInFrame_ = 0;
    bool isPlaying_ = true;
    bool loops_ = true;
};

} // namespace platform::gpu
