#pragma once

#include "ormelin/gpu/TextureUtil.h"
#include "platform/gpu/MovieClip.h"

namespace ormelin {

struct GpuClipUtil {
    // A frame animation of all the clip's frames.
    static std::shared_ptr<gpu::MovieClip> getGpuClip(vec::Clip& clip, double scale, double framesPerSecond)
    {
        return gpu::MovieClip::create(TextureUtil::getTexturesFromMC(clip, scale), framesPerSecond);
    }
};

} // namespace ormelin
