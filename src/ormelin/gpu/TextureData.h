#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The textures of art that repeats, by names that their users choose.
struct TextureData {
    static inline std::map<std::string, TexturePtr, std::less<>> dTexture;
    // By name, the look and its texture.
    static inline std::map<std::string, std::pair<std::string, TexturePtr>, std::less<>> dLatest;

    // The texture of that name, which is built and stored the first time.
    static TexturePtr get(std::string_view name, const std::function<TexturePtr()>& build);

    // For art that changes now and then: the texture of that name as long as it is asked for with the same look, which
    // names all that it shows. Another look builds it anew, and only the latest is kept.
    static TexturePtr latest(std::string_view name, std::string_view look, const std::function<TexturePtr()>& build);

    // Disposes them all.
    static void clean();
};

} // namespace ormelin
