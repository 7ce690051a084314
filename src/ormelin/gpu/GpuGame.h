#pragma once

#include "ormelin/gpu/GpuGlobal.h"

namespace ormelin {

// The root of the GPU tree.
class GpuGame : public gpu::Sprite {
public:
    // Makes it with its two layers, and enters all three in GpuGlobal.
    static std::shared_ptr<GpuGame> create();

    const SpritePtr container = gpu::Sprite::create();
    const SpritePtr front = gpu::Sprite::create();
};

} // namespace ormelin
