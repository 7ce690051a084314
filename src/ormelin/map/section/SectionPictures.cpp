#include "ormelin/map/section/SectionPictures.h"

#include "ormelin/map/section/SectionUtil.h"
#include "platform/core/Bitmap.h"

#include <fmt/core.h>

namespace ormelin {

namespace {

std::string fileOf(int section)
{
    return fmt::format("assets/scenery/bSection{:02}.jpg", section);
}

} // namespace

std::shared_ptr<platform::Bitmap> SectionPictures::take(int section)
{
    const auto prepared = prepared_.extract(section);
    auto picture = prepared ? prepared.mapped().get() : platform::loadPicture(fileOf(section));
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

    // Without pixels there is nothing to decode, and no thread is needed.
    const auto policy = platform::Bitmap::drawsPixels() ? std::launch::async : std::launch::deferred;
    for (const int section : wanted) {
        if (SectionUtil::exists(section) && !prepared_.contains(section)) {
            prepared_[section] = std::async(policy, [file = fileOf(section)] { return platform::loadPicture(file); });
        }
    }
}

} // namespace ormelin
