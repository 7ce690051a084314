#include "ormelin/gpu/TextureData.h"

#include "platform/gpu/Texture.h"

namespace ormelin {

TexturePtr TextureData::get(std::string_view name, const std::function<TexturePtr()>& build)
{
    const auto entry = dTexture.find(name);
    return entry != dTexture.end() ? entry->second : dTexture.emplace(name, build()).first->second;
}

void TextureData::clean()
{
    for (const auto& [name, texture] : std::exchange(dTexture, {})) {
        texture->dispose();
    }
}

} // namespace ormelin
