#include "platform/host/FrameChanges.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_set>

namespace platform {

namespace {

// Beyond this many pairs the middle of two frames is taken as changed whole: a drag moves everything anyway.
constexpr size_t MOST_PAIRS_COMPARED = size_t(1) << 16;

// More regions than this are drawn as the one that holds them all.
constexpr size_t MOST_REGIONS = 4;

bool isSameObject(const std::weak_ptr<void>& one, const std::weak_ptr<void>& other)
{
    return !one.owner_before(other) && !other.owner_before(one);
}

// Equal for quads that are the same; a texture's address stands for the texture.
size_t hashOf(const DrawnQuad& quad)
{
    const auto bytes = [](const auto& field) {
        return std::string_view(reinterpret_cast<const char*>(&field), sizeof field);
    };
    size_t hash = std::hash<const void*>()(quad.shown);
    for (const std::string_view part : {bytes(quad.corners), bytes(quad.clip), bytes(quad.blending)}) {
        hash = hash * 31 + std::hash<std::string_view>()(part);
    }
    return hash;
}

// Whether any quad of one list may be the same as one of the other. A drag moves all of them.
bool mayShareAny(const DrawnQuad* before, size_t beforeCount, const DrawnQuad* after, size_t afterCount)
{
    std::unordered_set<size_t> hashes;
    for (size_t index = 0; index < beforeCount; ++index) {
        hashes.insert(hashOf(before[index]));
    }
    return std::any_of(after, after + afterCount, [&](const DrawnQuad& quad) { return hashes.contains(hashOf(quad)); });
}

// The longest run of quads, in order, that two lists have in common: marks those of each list that are in it.
void markCommon(const DrawnQuad* before, size_t beforeCount, const DrawnQuad* after, size_t afterCount,
                std::vector<bool>& keptBefore, std::vector<bool>& keptAfter)
{
    // longest[i][j]: of before[i..] and after[j..].
    const size_t columns = afterCount + 1;
    std::vector<uint16_t> longest((beforeCount + 1) * columns);
    for (size_t i = beforeCount; i-- > 0;) {
        for (size_t j = afterCount; j-- > 0;) {
            longest[i * columns + j] = before[i].sameAs(after[j])
                                           ? longest[(i + 1) * columns + j + 1] + 1
                                           : std::max(longest[(i + 1) * columns + j], longest[i * columns + j + 1]);
        }
    }
    for (size_t i = 0, j = 0; i < beforeCount && j < afterCount;) {
        if (before[i].sameAs(after[j])) {
            keptBefore[i++] = true;
            keptAfter[j++] = true;
        } else if (longest[(i + 1) * columns + j] >= longest[i * columns + j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
}

} // namespace

// The corners are compared byte for byte, as hashOf() takes them: a vertex has no padding, and a corner at -0 where
// the other has 0 only costs a redraw.
static_assert(sizeof(SDL_Vertex) == 2 * sizeof(SDL_FPoint) + sizeof(SDL_Color));

bool DrawnQuad::sameAs(const DrawnQuad& other) const
{
    return isSameObject(texture, other.texture) && blending == other.blending && scaling == other.scaling &&
           std::memcmp(corners, other.corners, sizeof corners) == 0 && // NOLINT(bugprone-suspicious-memory-comparison)
           SDL_RectEquals(&clip, &other.clip);
}

std::vector<SDL_Rect> framesDiffer(const std::vector<DrawnQuad>& before, const std::vector<DrawnQuad>& after)
{
    size_t head = 0;
    while (head < before.size() && head < after.size() && before[head].sameAs(after[head])) {
        ++head;
    }
    size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail].sameAs(after[after.size() - 1 - tail])) {
        ++tail;
    }
    const size_t beforeCount = before.size() - head - tail;
    const size_t afterCount = after.size() - head - tail;
    std::vector<bool> keptBefore(beforeCount), keptAfter(afterCount);
    if (beforeCount * afterCount <= MOST_PAIRS_COMPARED &&
        mayShareAny(before.data() + head, beforeCount, after.data() + head, afterCount)) {
        markCommon(before.data() + head, beforeCount, after.data() + head, afterCount, keptBefore, keptAfter);
    }

    // The same quads, drawn after all that changed, may paint over some of it whole in both frames.
    const auto isHidden = [&](const SDL_Rect& region) {
        return std::any_of(after.end() - std::ptrdiff_t(tail), after.end(), [&](const DrawnQuad& quad) {
            SDL_Rect both;
            return SDL_IntersectRect(&region, &quad.hides, &both) && SDL_RectEquals(&both, &region);
        });
    };
    std::vector<SDL_Rect> changed;
    for (size_t index = 0; index < beforeCount; ++index) {
        if (!keptBefore[index] && !isHidden(before[head + index].covered)) {
            changed.push_back(before[head + index].covered);
        }
    }
    for (size_t index = 0; index < afterCount; ++index) {
        if (!keptAfter[index] && !isHidden(after[head + index].covered)) {
            changed.push_back(after[head + index].covered);
        }
    }
    return changed;
}

std::vector<SDL_Rect> joinRegions(const std::vector<SDL_Rect>& regions)
{
    std::vector<SDL_Rect> joined;
    for (SDL_Rect region : regions) {
        if (SDL_RectEmpty(&region)) {
            continue;
        }
        for (auto other = joined.begin(); other != joined.end();) {
            if (SDL_HasIntersection(&region, &*other)) {
                SDL_UnionRect(&region, &*other, &region);
                joined.erase(other);
                other = joined.begin();
            } else {
                ++other;
            }
        }
        joined.push_back(region);
        if (joined.size() > MOST_REGIONS) {
            for (const SDL_Rect& other : joined) {
                SDL_UnionRect(&region, &other, &region);
            }
            joined = {region};
        }
    }
    return joined;
}

} // namespace platform
