#include "ormelin/map/section/SectionPictures.h"

#include "ormelin/map/section/SectionUtil.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/Bitmap.h"
#include "platform/gpu/Texture.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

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
        TexturePtr packed;
        if (whole.hasPixels() && row->hasPixels()) {
            std::ranges::copy_n(whole.pixels() + size_t(top) * whole.width(), ptrdiff_t(row->width()) * row->height(),
                                row->pixels());
            packed = platform::gpu::Texture::packedFrom(row);
        }
        rows.push_back({std::move(row), std::move(packed)});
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

// Without pixels there is nothing to decode, and no thread is needed.
std::future<SectionPictures::Rows> begin(int section, int width)
{
    if (!platform::Bitmap::drawsPixels()) {
        return std::async(std::launch::deferred, [section, width] { return load(section, width); });
    }
    return platform::BackgroundWork::async([section, width] { return load(section, width); });
}

bool isDone(const std::future<SectionPictures::Rows>& picture)
{
    return picture.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

struct Ahead {
    int width = 0;
    std::future<SectionPictures::Rows> picture;
};

// Decodes begun for the next visit, by section.
std::map<int, Ahead>& ahead()
{
    static std::map<int, Ahead> pictures;
    return pictures;
}

} // namespace

SectionPictures::SectionPictures(int width) : width_(std::max(width, 1))
{
    for (auto entry = ahead().begin(); entry != ahead().end();) {
        if (entry->second.width == width_) {
            prepared_[entry->first] = std::move(entry->second.picture);
            entry = ahead().erase(entry);
        } else {
            ++entry;
        }
    }
}

void SectionPictures::prepareAhead(const std::vector<int>& sections, int width)
{
    width = std::max(width, 1);
    // One still being decoded is kept until it is done, so that a section is not decoded twice at once.
    std::erase_if(ahead(), [&](const auto& entry) {
        return (entry.second.width != width || !std::ranges::count(sections, entry.first)) &&
               isDone(entry.second.picture);
    });
    for (const int section : sections) {
        if (SectionUtil::exists(section) && !ahead().contains(section)) {
            ahead()[section] = {width, begin(section, width)};
        }
    }
}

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

void SectionPictures::setDragged(bool dragged)
{
    if (std::exchange(dragged_, dragged) != dragged) {
        prepareNeighbours();
    }
}

void SectionPictures::prepareNeighbours()
{
    const std::set<int> neighbours =
        !dragged_ || inUse_.empty() ? std::set<int>{} : std::set{*inUse_.begin() - 1, *inUse_.rbegin() + 1};

    // One still being decoded is kept until it is done, so that a section is not decoded twice at once.
    std::erase_if(prepared_, [&](const auto& entry) {
        return !neighbours.contains(entry.first) && !asked_.contains(entry.first) && isDone(entry.second);
    });
    asked_.clear();

    for (const int section : neighbours) {
        prepare(section);
    }
}

void SectionPictures::prepare(int section)
{
    if (SectionUtil::exists(section) && !prepared_.contains(section)) {
        prepared_[section] = begin(section, width_);
    }
}

bool SectionPictures::isReady(int section)
{
    prepare(section);
    asked_.insert(section);
    const auto prepared = prepared_.find(section);
    return prepared == prepared_.end() || isDone(prepared->second);
}

} // namespace ormelin
