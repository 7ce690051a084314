/*
 * Rasterises named vector clips at the size of a board cell and hands them out as a still image or
 * a movie clip. Both ways go through frameTexture, which keys each texture by clip name and frame,
 * so they share frames. drawAhead runs the same path only to fill that store and lets the list go;
 * a later animation() then finds its frames there.
 */
#include "ormelin/game/level/piece/BoardArt.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/gpu/TextureData.h"
#include "ormelin/gpu/TextureUtil.h"
#include "platform/gpu/MovieClip.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

// Drawn ahead, the frames wait packed until they show.
TexturePtr frameTexture(vec::Clip& clip, std::string_view clipName, int frame, bool isAhead = false)
{
    // The lambda runs only for a key that has no texture yet, so isAhead counts only at the first
    // request of a frame.
    return TextureData::get(fmt::format("{}_{}", clipName, frame), [&] {
        // The clip is drawn MOBILE_ZOOM times larger than the board needs. The same zoom goes to
        // the texture, which brings the shown size back to scale 1.
        const double scale = BoardArt::toPixels(LevelData::MOBILE_ZOOM);
        clip.gotoAndStop(frame);
        clip.setScale(scale);
        auto bitmap = TextureUtil::getBitmapDataWithScale(clip, scale);
        return isAhead ? gpu::Texture::packedFrom(bitmap, LevelData::MOBILE_ZOOM)
                       : TextureUtil::getTextureWithScaleAndBitmapData(std::move(bitmap), LevelData::MOBILE_ZOOM);
    });
}

gpu::MovieClip::Textures frameTextures(std::string_view clipName, bool isAhead = false)
{
    // One clip is stepped through all frames. It is needed even when every texture exists, because
    // it tells the number of frames.
    const auto clip = vec::Clip::create(clipName);
    gpu::MovieClip::Textures frames;
    // Clip frames count from 1, so the last one is included.
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        frames.push_back(frameTexture(*clip, clipName, frame, isAhead));
    }
    return frames;
}

} // namespace

double BoardArt::toPixels(double units)
{
    // 64 units become SCALE_GRID pixels, and 32 units half of that.
    return units * LevelData::SCALE_GRID / CELL_UNITS;
}

ImagePtr BoardArt::image(std::string_view clipName)
{
    return gpu::Image::create(frameTexture(*vec::Clip::create(clipName), clipName, 1));
}

std::shared_ptr<gpu::MovieClip> BoardArt::animation(std::string_view clipName, double framesPerSecond)
{
    return gpu::MovieClip::create(frameTextures(clipName), framesPerSecond);
}

void BoardArt::drawAhead(std::string_view clipName)
{
    frameTextures(clipName, true);
}

} // namespace ormelin
