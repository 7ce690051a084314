#include "ormelin/map/section/SectionPictures.h"

#include "ormelin/map/section/SectionUtil.h"
#include "platform/core/Bitmap.h"

#include <fmt/core.h>

#include <condition_variable>
#include <mutex>

namespace ormelin {

namespace {

// The GPU takes a picture up when it first comes into view. In rows, that work is spread over the frames of a drag.
constexpr int ROWS = 4;

std::string fileOf(int section)
{
    return fmt::format("assets/scenery/bSection{:02}.jpg", section);
}

SectionPictures::Rows cut(const platform::Bitmap& whole)
{
    SectionPictures::Rows rows;
    const int height = (whole.height() + ROWS - 1) / ROWS;
    for (int top = 0; top < whole.height(); top += height) {
        auto row = std::make_shared<platform::Bitmap>(whole.width(), std::min(height, whole.height() - top));
        if (whole.hasPixels() && row->hasPixels()) {
            const uint32_t* first = whole.pixels() + size_t(top) * whole.width();
            std::copy(first, first + size_t(row->width()) * row->height(), row->pixels());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

SectionPictures::Rows load(int section, int width)
{
    auto picture = platform::loadPicture(fileOf(section));
    while (picture->width() >= 2 * width) {
        // Each pixel the mean of four: there are no mipmaps, and a small screen would show a large picture ragged.
        picture = platform::halvePicture(*picture);
    }
    return cut(*picture);
}

// The decodes under way on other threads. The map may still be up when the process ends, and a decode must not outlive
// the files' folder and the libraries that it reads with: made at the first decode, after those, this is destroyed
// before them and waits for the last decode to end.
class Decodes {
public:
    Decodes() = default;
    Decodes(const Decodes&) = delete;
    Decodes& operator=(const Decodes&) = delete;

    ~Decodes()
    {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return running_ == 0; });
    }

    void begin()
    {
        const std::scoped_lock lock(mutex_);
        ++running_;
    }

    void end()
    {
        const std::scoped_lock lock(mutex_);
        --running_;
        ended_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    int running_ = 0;
};

Decodes& decodes()
{
    static Decodes decodes;
    return decodes;
}

SectionPictures::Rows loadBeside(int section, int width)
{
    struct Ending {
        ~Ending() { decodes().end(); }
    } ending;
    return load(section, width);
}

} // namespace

SectionPictures::SectionPictures(int width) : width_(std::max(width, 1)) {}

SectionPictures::Rows SectionPictures::take(int section)
{
    const auto prepared = prepared_.extract(section);
    auto picture = prepared ? prepared.mapped().get() : load(section, width_);
    inUse_.insert(section);
    prepareNeighbours();
    return picture;
}

void SectionPictures::giveUp(int section)
{
    inUse_.erase(section);
    prepareNeighbours();
}

void SectionPictures::prepareNeighbours()
{
    const std::set<int> wanted = inUse_.empty() ? std::set<int>{} : std::set{*inUse_.begin() - 1, *inUse_.rbegin() + 1};

    // Dropping one that is still being decoded would wait for it.
    std::erase_if(prepared_, [&](const auto& entry) {
        return !wanted.contains(entry.first) &&
               entry.second.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
    });

    for (const int section : wanted) {
        prepare(section);
    }
}

void SectionPictures::prepare(int section)
{
    // Without pixels there is nothing to decode, and no thread is needed.
    if (!SectionUtil::exists(section) || prepared_.contains(section)) {
        return;
    }
    if (!platform::Bitmap::drawsPixels()) {
        prepared_[section] =
            std::async(std::launch::deferred, [section, width = width_] { return load(section, width); });
        return;
    }
    decodes().begin();
    try {
        prepared_[section] =
            std::async(std::launch::async, [section, width = width_] { return loadBeside(section, width); });
    } catch (...) {
        decodes().end();
        throw;
    }
}

bool SectionPictures::isReady(int section)
{
    prepare(section);
    const auto prepared = prepared_.find(section);
    return prepared == prepared_.end() ||
           prepared->second.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

} // namespace ormelin
