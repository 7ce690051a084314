#include "ormelin/game/level/result/ResultPictures.h"

#include "ormelin/file/AssetController.h"
#include "platform/gpu/AssetManager.h"
#include "platform/gpu/Image.h"
#include "platform/vector/Container.h"

namespace ormelin {

TexturePtr ResultPictures::texture(std::string_view name)
{
    if (auto texture = AssetController::getInstance().manager->getTexture(name)) {
        return texture;
    }
    // A damaged file was left out as the pictures were loaded.
    throw vec::MissingArt(fmt::format("no picture is called {}: it is missing or damaged", name));
}

ImagePtr ResultPictures::image(std::string_view name, double scale)
{
    auto image = gpu::Image::create(texture(name));
    image->setScale(scale);
    return image;
}

} // namespace ormelin
