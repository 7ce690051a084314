/*
 * Gives the kinds of sound, music and effects, fixed text names.
 */
#pragma once

#include <string_view>

namespace velloqengine {

struct SoundType {
    static constexpr std::string_view MUSIC = "music";
    static constexpr std::string_view SOUND_FX = "sound_fx";
};

} // namespace velloqengine
