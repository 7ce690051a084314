#pragma once

#include "platform/core/Callback.h"
#include "platform/gpu/Texture.h"

#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <vector>

namespace platform::gpu {

// Loads folders across frames. A .png or .jpg file becomes a texture under its file name, "StarGold.png"; a .font
// file defines the FontStyle of its stem. A file that cannot be loaded is reported and skipped.
// The pictures are decoded beside the game, a few at a time, and each frame takes the next ones when they are ready.
class AssetManager : public Owner {
public:
    // Adds the files of a folder and of those below it. A relative path starts at the share folder.
    // The scale is that of its pictures, in pixels to a stage point; the shown scale, that of the screen. Pictures are
    // fitted to the screen (fitPictureToScreen), and their textures keep their size in points.
    void enqueue(const std::filesystem::path& folder, double scale = 1, double shownScale = 0);

    // Reports the share that is done, from the next frame on. The last report, and no other, is exactly 1.
    void loadQueue(Callback<double> onProgress);

    // Null for an unknown name.
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    void addTexture(std::string name, std::shared_ptr<Texture> texture);

private:
    struct Fitted {
        std::shared_ptr<const Bitmap> picture;
        double scale;
        Point size;
    };

    struct Entry {
        std::filesystem::path file;
        double scale;
        double shownScale;

        // Once the picture is being decoded.
        std::shared_future<Fitted> fitted;
    };

    class Decoding;

    static Fitted fit(const Entry& entry);
    void decodeAhead();
    void loadSome();
    void load(const Entry& entry);

    std::deque<Entry> queue_;
    size_t loaded_ = 0;
    bool firstFrame_ = false;
    Callback<double> onProgress_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::vector<std::future<void>> decoders_;
};

} // namespace platform::gpu
