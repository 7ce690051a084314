#pragma once

#include "velloqengine/Prelude.h"

namespace platform::vec {
class Clip;
class Container;
class DisplayObject;
class Shape;
class TextField;
} // namespace platform::vec

namespace platform::gpu {
class Button;
class DisplayObject;
class Image;
class MovieClip;
class Quad;
class Sprite;
class TextField;
class Texture;
} // namespace platform::gpu

namespace velloqengine {

// Short names for the pointers that views pass around, for headers that need no more than the names.
using VectorPtr = std::shared_ptr<vec::DisplayObject>;
using ContainerPtr = std::shared_ptr<vec::Container>;
using ClipPtr = std::shared_ptr<vec::Clip>;
using GpuPtr = std::shared_ptr<gpu::DisplayObject>;
using SpritePtr = std::shared_ptr<gpu::Sprite>;
using ImagePtr = std::shared_ptr<gpu::Image>;
using TexturePtr = std::shared_ptr<gpu::Texture>;

} // namespace velloqengine
