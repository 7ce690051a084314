#include "platform/gpu/PictureSet.h"

#include "platform/core/BackgroundWork.h"
#include "platform/core/Files.h"
#include "platform/gpu/Pictures.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace platform::gpu {

namespace fs = std::filesystem;

namespace {

constexpr size_t DECODERS = 3;

bool isPicture(const fs::path& file)
{
    return file.extension() == ".png" || file.extension() == ".jpg";
}

std::shared_ptr<Texture> decodeFitted(const fs::path& file, double scale, double shownScale)
{
    std::shared_ptr<const Bitmap> picture = loadPicture(file);
    const Point size{picture->width() / scale, picture->height() / scale};
    const double fittedScale = fitPictureToScreen(picture, scale, shownScale);
    return std::make_shared<Texture>(std::move(picture), fittedScale, size);
}

// The pictures that the threads take in turn. The threads hold it, so that a set that lets go need not wait for them.
struct Decoding {
    struct Job {
        fs::path file;
        std::promise<std::shared_ptr<Texture>> texture;
    };

    void decodeAll(double scale, double shownScale)
    {
        for (size_t index; (index = next++) < jobs.size();) {
            Job& job = jobs[index];
            try {
                job.texture.set_value(decodeFitted(job.file, scale, shownScale));
            } catch (...) {
                job.texture.set_exception(std::current_exception());
            }
        }
    }

    std::vector<Job> jobs;
    std::atomic<size_t> next = 0;
};

} // namespace

PictureSet::PictureSet(fs::path folder, double scale, double shownScale)
    : folder_(std::move(folder)), scale_(scale), shownScale_(shownScale)
{
}

void PictureSet::decodeAhead()
{
    // Without pixels there is only a header to read, which texture() does when it is asked.
    if (!Bitmap::drawsPixels()) {
        return;
    }
    const auto decoding = std::make_shared<Decoding>();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(Paths::share() / folder_, error)) {
        if (isPicture(entry.path()) && !decoded_.contains(entry.path().filename().string())) {
            decoding->jobs.push_back({entry.path(), {}});
        }
    }
    // The futures are taken before any thread can move the jobs' promises.
    for (Decoding::Job& job : decoding->jobs) {
        decoded_[job.file.filename()] = job.texture.get_future().share();
    }
    for (size_t count = 0; count < std::min(DECODERS, decoding->jobs.size()); ++count) {
        BackgroundWork::begin();
        try {
            std::thread([work = decoding, scale = scale_, shownScale = shownScale_]() mutable {
                work->decodeAll(scale, shownScale);
                // The jobs hold the pictures too: let go of them before the work counts as done, so that a set that
                // lets go once the work is over holds none.
                work.reset();
                BackgroundWork::end();
            }).detach();
        } catch (...) {
            BackgroundWork::end();
            throw;
        }
    }
}

std::shared_ptr<Texture> PictureSet::texture(std::string_view name)
{
    if (const auto found = decoded_.find(name); found != decoded_.end()) {
        return found->second.get();
    }
    const fs::path file = Paths::share() / folder_ / name;
    if (name.empty() || fs::path(name).has_parent_path() || !isPicture(file) || !fs::is_regular_file(file)) {
        return nullptr;
    }
    std::promise<std::shared_ptr<Texture>> decoded;
    try {
        decoded.set_value(decodeFitted(file, scale_, shownScale_));
    } catch (...) {
        decoded.set_exception(std::current_exception());
    }
    return (decoded_[std::string(name)] = decoded.get_future().share()).get();
}

void PictureSet::release()
{
    decoded_.clear();
}

} // namespace platform::gpu
