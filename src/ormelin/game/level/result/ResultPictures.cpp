#include "ormelin/game/level/result/ResultPictures.h"

#include "ormelin/file/AssetController.h"
#include "platform/gpu/AssetManager.h"
#include "platform/gpu/Image.h"

namespace ormelin {

TexturePtr ResultPictures::texture(std::string_view name)
{
    if (auto texture = AssetController::getInstance().manager->getTexture(name)) {
        return texture;
    }
    throw std::out_of_range(fmt::format("no picture is called {}", name));
}

ImagePtr ResultPictures::image(std::string_view name, double scale)
{
    auto image = gpu::Image::create(texture(name));
    image->setScale(scale);
    return image;
}

} // namespace ormelin
