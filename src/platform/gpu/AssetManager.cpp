#include "platform/gpu/AssetManager.h"

#include "platform/core/BackgroundWork.h"
#include "platform/core/Files.h"
#include "platform/core/Frames.h"
#include "platform/gpu/FontStyle.h"
#include "platform/gpu/Pictures.h"

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <set>

namespace platform::gpu {

namespace fs = std::filesystem;

namespace {

// Counts rather than a time, so that loading takes the same frames on every machine whose host waits for the
// decoding threads before each frame. Each frame takes the first files of the queue, waiting for their pictures if
// need be, and then those whose pictures are decoded already: a file that is ready costs well under a millisecond,
// and leaving it for a later frame only makes the start wait out frames that do nothing.
constexpr int FILES_PER_FRAME = 4;
constexpr int READY_FILES_PER_FRAME = 32;

constexpr size_t DECODERS = 3;

bool isPicture(const fs::path& file)
{
    return file.extension() != ".font";
}

template <class Future>
bool isReady(const Future& future)
{
    return !future.valid() || future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

// The pictures that the threads share out among themselves, in the order of the queue.
class AssetManager::Decoding {
public:
    std::shared_future<Fitted> add(const Entry& entry)
    {
        jobs_.push_back({entry, {}});
        return jobs_.back().fitted.get_future().share();
    }

    size_t size() const { return jobs_.size(); }

    void decodeAll()
    {
        for (size_t next; (next = next_++) < jobs_.size();) {
            Job& job = jobs_[next];
            try {
                job.fitted.set_value(fit(job.entry));
            } catch (...) {
                job.fitted.set_exception(std::current_exception());
            }
        }
    }

private:
    struct Job {
        Entry entry;
        std::promise<Fitted> fitted;
    };

    std::deque<Job> jobs_;
    std::atomic<size_t> next_ = 0;
};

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
    firstFrame_ = true;
    decodeAhead();
    Frames::entered().add({this, &AssetManager::loadSome});
}

// Without pixels there is only a header to read, and no thread is needed.
void AssetManager::decodeAhead()
{
    if (!Bitmap::drawsPixels()) {
        return;
    }
    const auto decoding = std::make_shared<Decoding>();
    for (Entry& entry : queue_) {
        if (isPicture(entry.file) && !entry.fitted.valid()) {
            entry.fitted = decoding->add(entry);
        }
    }
    for (size_t count = 0; count < std::min(DECODERS, decoding->size()); ++count) {
        BackgroundWork::begin();
        try {
            decoders_.push_back(std::async(std::launch::async, [decoding] {
                decoding->decodeAll();
                BackgroundWork::end();
            }));
        } catch (...) {
            BackgroundWork::end();
            throw;
        }
    }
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
    // In the frame that starts the queue the threads have only begun: how many pictures they had decoded would
    // depend on their speed.
    const int ready = std::exchange(firstFrame_, false) ? 0 : READY_FILES_PER_FRAME;
    for (int count = 0; count < FILES_PER_FRAME + ready && !queue_.empty(); ++count) {
        if (count >= FILES_PER_FRAME && !isReady(queue_.front().fitted)) {
            break;
        }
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
        decoders_.clear();
        std::exchange(onProgress_, {})(1);
    } else {
        onProgress_(double(loaded_) / double(loaded_ + queue_.size()));
    }
}

AssetManager::Fitted AssetManager::fit(const Entry& entry)
{
    std::shared_ptr<const Bitmap> picture = loadPicture(entry.file);
    const Point size{picture->width() / entry.scale, picture->height() / entry.scale};
    const double scale = fitPictureToScreen(picture, entry.scale, entry.shownScale);
    return {std::move(picture), scale, size};
}

void AssetManager::load(const Entry& entry)
{
    if (!isPicture(entry.file)) {
        FontStyle::define(entry.file.stem(), FontStyle::parse(readFile(entry.file).value_or("")));
    } else {
        const Fitted fitted = entry.fitted.valid() ? entry.fitted.get() : fit(entry);
        addTexture(entry.file.filename(), std::make_shared<Texture>(fitted.picture, fitted.scale, fitted.size));
    }
}

} // namespace platform::gpu
