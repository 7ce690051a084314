#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// The textures of art that repeats, by names that their users choose. Those of get() are kept for as long as one level
// is played: the looks of tiles alone run to hundreds over the levels.
struct TextureData {
    static inline std::map<std::string, TexturePtr, std::less<>> dTexture;
    // By name, the look and its texture.
    static inline std::map<std::string, std::pair<std::string, TexturePtr>, std::less<>> dLatest;

    // The texture of that name, which is built and stored the first time.
    static TexturePtr get(std::string_view name, const std::function<TexturePtr()>& build);

    // For art that changes now and then: the texture of that name as long as it is asked for with the same look, which
    // names all that it shows. Another look builds it anew, and only the latest is kept.
    static TexturePtr latest(std::string_view name, std::string_view look, const std::function<TexturePtr()>& build);

    // Forgets the textures of get(); those of latest(), one for each name, stay. A texture that is still shown stays
    // with its images, and goes with the last of them.
    static void clean();
};

} // namespace ormelin
