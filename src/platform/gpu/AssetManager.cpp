#include "platform/gpu/AssetManager.h"

#include "platform/core/Files.h"
#include "platform/core/Frames.h"
#include "platform/gpu/FontStyle.h"
#include "platform/gpu/Pictures.h"

#include <fmt/core.h>

#include <set>

namespace platform::gpu {

namespace fs = std::filesystem;

namespace {

// A count rather than a time, so that loading takes the same frames on every machine.
constexpr int FILES_PER_FRAME = 4;

} // namespace

void AssetManager::enqueue(const fs::path& folder, double scale, double shownScale)
{
    std::set<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(Paths::share() / folder, error)) {
        const fs::path extension = entry.path().extension();
        if (extension == ".png" || extension == ".jpg" || extension == ".font") {
            files.insert(entry.path());
        }
    }
    if (error) {
        reportError(fmt::format("cannot read the folder {}: {}", folder.string(), error.message()));
    }
    for (const fs::path& file : files) {
        queue_.push_back({file, scale, shownScale});
    }
}

void AssetManager::loadQueue(Callback<double> onProgress)
{
    onProgress_ = std::move(onProgress);
    loaded_ = 0;
    Frames::entered().add({this, &AssetManager::loadSome});
}

std::shared_ptr<Texture> AssetManager::getTexture(std::string_view name) const
{
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
}

void AssetManager::addTexture(std::string name, std::shared_ptr<Texture> texture)
{
    textures_[std::move(name)] = std::move(texture);
}

void AssetManager::loadSome()
{
    for (int count = 0; count < FILES_PER_FRAME && !queue_.empty(); ++count) {
        try {
            load(queue_.front());
        } catch (const std::exception& error) {
            reportError(fmt::format("cannot load {}: {}", queue_.front().file.filename().string(), error.what()));
        }
        queue_.pop_front();
        ++loaded_;
    }
    if (queue_.empty()) {
        Frames::entered().removeAllOf(this);
        std::exchange(onProgress_, {})(1);
    } else {
        onProgress_(double(loaded_) / double(loaded_ + queue_.size()));
    }
}

void AssetManager::load(const Entry& entry)
{
    if (entry.file.extension() == ".font") {
        FontStyle::define(entry.file.stem(), FontStyle::parse(readFile(entry.file).value_or("")));
    } else {
        std::shared_ptr<const Bitmap> picture = loadPicture(entry.file);
        const Point size{picture->width() / entry.scale, picture->height() / entry.scale};
        const double scale = fitPictureToScreen(picture, entry.scale, entry.shownScale);
        addTexture(entry.file.filename(), std::make_shared<Texture>(std::move(picture), scale, size));
    }
}

} // namespace platform::gpu
