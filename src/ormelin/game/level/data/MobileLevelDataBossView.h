#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Scheduler.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The boss owl in the panel, and the bar that fills with the points that beat it.
class MobileLevelDataBossView : public Owner {
public:
    // In the order of the art's frames.
    enum class Pose { rest, hop, hit, worried, sweating, beaten };

    MobileLevelDataBossView(gpu::Sprite& parent, int goal, bool isBigBoss, double scale);

    // Moves the bar, and has the owl take it.
    void refreshValue(int points);

    Pose pose() const { return pose_; }

    // Where the score goes, under the bar.
    Rect scoreBox() const { return scoreBox_; }

private:
    void animate(Pose pose);
    void scheduleNextPose();

    int goal_;
    double scale_;
    Rect scoreBox_;
    SpritePtr bar_;
    std::shared_ptr<gpu::MovieClip> owl_;
    Pose pose_ = Pose::rest;
    Timer nextPose_;
};

} // namespace ormelin
