/*
 * Rasterises the frames of one pose, either in advance into a single static slot or at the moment
 * they are needed. drawAhead() fills the slot and create() always empties it, using the content
 * only if both step and scale match. Without a match the frames are drawn on the spot, so drawing
 * ahead affects the time taken and not whether there is a mascot.
 */
#include "ormelin/game/tutorial/level/LessonMascot.h"

#include "ormelin/gpu/BitmapDataUtil.h"
#include "ormelin/gpu/GpuClipUtil.h"
#include "platform/core/Bitmap.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/Texture.h"
#include "platform/vector/Clip.h"
#include "platform/vector/Rasterize.h"

#include <deque>

namespace ormelin {

namespace {

constexpr std::string_view POSES = "$mico";

// Steps count from 0 and frames from 1, so step 2 stops at frame 3. The poses leave the art
// because the caller rasterises the rest of it as the panel's picture, which must not contain
// them.
ClipPtr takePoses(vec::Clip& art, int step)
{
    ClipPtr poses = art.clip(POSES);
    art.removeChild(poses);
    poses->gotoAndStop(step + 1);
    return poses;
}

// The frames of a step, each a clip of its own at its frame, as they must not change while they are drawn.
struct Ahead {
    int step = 0;
    double scale = 1;
    std::vector<ClipPtr> frames;
    // Each refers to its frame, and goes first, once its drawing is over.
    std::deque<vec::PartwiseRaster> rasters;
};

std::unique_ptr<Ahead>& drawnAhead()
{
    static std::unique_ptr<Ahead> ahead;
    return ahead;
}

} // namespace

void LessonMascot::drawAhead(int step, double scale)
{
    // Comes before the check, so that an earlier step's frames go even where nothing new is drawn.
    forget();
    if (!Bitmap::drawsPixels()) {
        return;
    }
    auto ahead = std::make_unique<Ahead>();
    ahead->step = step;
    ahead->scale = scale;
    // The number of frames is known only from a clip that has been made, so the end is tested
    // after drawing. At least one frame is always drawn.
    for (int frame = 1;; ++frame) {
        const ClipPtr mascot = takePoses(*vec::Clip::create(ART), step)->clip(POSES);
        mascot->scaleBy(scale);
        mascot->gotoAndStop(frame);
        // As TextureUtil rasterises it.
        const Rect size = BitmapDataUtil::getRectangle(*mascot, 1);
        // A deque leaves its elements in place as it grows. The earlier rasters may still be
        // drawing, so they must not be moved.
        ahead->rasters.emplace_back(*mascot, std::make_shared<Bitmap>(toInt(size.width), toInt(size.height)),
                                    Matrix::scaling(scale));
        ahead->rasters.back().drawAhead();
        ahead->frames.push_back(mascot);
        if (frame >= mascot->totalFrames()) {
            break;
        }
    }
    drawnAhead() = std::move(ahead);
}

std::shared_ptr<gpu::MovieClip> LessonMascot::create(vec::Clip& art, int step, double scale, double framesPerSecond)
{
    const ClipPtr poses = takePoses(art, step);
    // Taken out of the slot whether it fits or not, so a mismatch is freed on return. The scale is
    // compared exactly: it has to come from the same calculation on both sides.
    const auto ahead = std::move(drawnAhead());
    if (!ahead || ahead->step != step || ahead->scale != scale) {
        return GpuClipUtil::getGpuClip(*poses->clip(POSES), scale, framesPerSecond);
    }
    gpu::MovieClip::Textures frames;
    for (vec::PartwiseRaster& raster : ahead->rasters) {
        raster.finish();
        frames.push_back(gpu::Texture::fromBitmap(raster.bitmap()));
    }
    return gpu::MovieClip::create(std::move(frames), framesPerSecond);
}

void LessonMascot::forget()
{
    drawnAhead() = nullptr;
}

} // namespace ormelin
