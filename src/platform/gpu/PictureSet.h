#pragma once

#include "platform/gpu/Texture.h"

#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <string_view>

namespace platform::gpu {

// The pictures of a folder that one screen shows now and then: decoded beside the game when that screen is about to
// open, and let go of once it is over, rather than held all along. Each is a texture under its file name.
class PictureSet {
public:
    // As AssetManager::enqueue(): the pictures' scale in pixels to a stage point, and the screen's.
    PictureSet(std::filesystem::path folder, double scale, double shownScale);

    // Begins decoding, on other threads, the pictures that are not decoded or being decoded.
    void decodeAhead();

    // Waits for its decoding if need be, and decodes it now if that has not begun. Null for a name that the folder
    // lacks. Throws FormatError for a picture that cannot be read.
    std::shared_ptr<Texture> texture(std::string_view name);

    // Lets go of the pictures: images that still show one keep it.
    void release();

private:
    using Decoded = std::shared_future<std::shared_ptr<Texture>>;

    std::filesystem::path folder_;
    double scale_;
    double shownScale_;
    std::map<std::string, Decoded, std::less<>> decoded_;
};

} // namespace platform::gpu
