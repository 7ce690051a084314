#include "platform/vector/Clip.h"
#include "platform/vector/ClipLibrary.h"
#include "platform/vector/Rasterize.h"

#include <gtest/gtest.h>

namespace platform::vec {
namespace {

// Draws a thumbnail of each frame, and does the same for every clip inside, shown or not.
void drawEveryFrame(Clip& clip)
{
    constexpr int side = 16;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        const Rect area = clip.paintedBounds().inflated(1);
        const Matrix toThumbnail =
            Matrix::translation(-area.x, -area.y).then(Matrix::scaling(side / area.width, side / area.height));
        rasterize(clip, side, side, toThumbnail);
        for (const auto& child : clip.children()) {
            if (auto* inner = dynamic_cast<Clip*>(child.get())) {
                drawEveryFrame(*inner);
            }
        }
    }
}

TEST(ClipsTest, EveryClipLoadsAndDraws)
{
    for (const std::string& name : ClipLibrary::names()) {
        EXPECT_NO_THROW(drawEveryFrame(*Clip::create(name))) << name;
    }
}

} // namespace
} // namespace platform::vec
