#include "ormelin/game/level/result/ResultPictures.h"

#include "ormelin/data/LevelData.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/PictureSet.h"
#include "platform/vector/Container.h"

namespace ormelin {

namespace {

// The pictures are drawn to be sharp on a screen 1080 pixels wide, and measure in the units of one 480 wide.
constexpr double PIXELS_PER_UNIT = 1080.0 / 480;

gpu::PictureSet& pictures()
{
    static gpu::PictureSet set("assets/1x", PIXELS_PER_UNIT, LevelData::SCALE);
    return set;
}

} // namespace

void ResultPictures::decodeAhead()
{
    pictures().decodeAhead();
}

void ResultPictures::release()
{
    pictures().release();
}

TexturePtr ResultPictures::texture(std::string_view name)
{
    try {
        if (auto texture = pictures().texture(name)) {
            return texture;
        }
    } catch (const FormatError& error) {
        throw vec::MissingArt(fmt::format("the picture {} is damaged: {}", name, error.what()));
    }
    throw vec::MissingArt(fmt::format("no picture is called {}", name));
}

ImagePtr ResultPictures::image(std::string_view name, double scale)
{
    auto image = gpu::Image::create(texture(name));
    image->setScale(scale);
    return image;
}

} // namespace ormelin
