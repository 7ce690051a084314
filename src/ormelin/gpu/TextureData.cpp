/*
 * Keeps built textures by name in two maps, one that clean() empties and one that holds a single
 * current look per name.
 */
#include "ormelin/gpu/TextureData.h"

namespace ormelin {

TexturePtr TextureData::get(std::string_view name, const std::function<TexturePtr()>& build)
{
    const auto entry = dTexture.find(name);
    return entry != dTexture.end() ? entry->second : dTexture.emplace(name, build()).first->second;
}

TexturePtr TextureData::latest(std::string_view name, std::string_view look, const std::function<TexturePtr()>& build)
{
    auto entry = dLatest.find(name);
    if (entry == dLatest.end()) {
        entry = dLatest.emplace(name, std::pair<std::string, TexturePtr>{}).first;
    }
    auto& [keptLook, texture] = entry->second;
    // A new entry has no texture yet, so it is built even for an empty look. The look is noted
    // after the build, so a build that throws leaves the old pair intact.
    if (!texture || keptLook != look) {
        // One that is replaced may still be shown, and is not disposed.
        texture = build();
        keptLook = look;
    }
    return texture;
}

void TextureData::clean()
{
    dTexture.clear();
}

} // namespace ormelin
