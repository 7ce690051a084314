#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The textures of art that repeats, by names that their users choose.
struct TextureData {
    static inline std::map<std::string, TexturePtr, std::less<>> dTexture;

    // The texture of that name, which is built and stored the first time.
    static TexturePtr get(std::string_view name, const std::function<TexturePtr()>& build);

    // Disposes them all.
    static void clean();
};

} // namespace ormelin
