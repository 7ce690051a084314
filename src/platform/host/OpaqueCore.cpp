#include "platform/host/OpaqueCore.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace platform {

namespace {

// The driver's rounding of a quad's edges may reach this many pixels further.
constexpr int PIXEL_MARGIN = 1;

// A closure rather than a function, so that the scans of whole pictures on the frame that uploads them inline it.
constexpr auto isOpaquePixel = [](uint32_t pixel) { return pixel >> 24 == 0xFF; };

// The whole pixels between the shares of a side, from its first corner's place at start, that far along; none when
// they do not hold a pixel. The side may run backwards.
std::optional<std::pair<int, int>> pixelsBetween(double start, double length, double from, double to)
{
    double one = start + length * from, other = start + length * to;
    if (one > other) {
        std::swap(one, other);
    }
    const int first = int(std::ceil(one)) + PIXEL_MARGIN, last = int(std::floor(other)) - PIXEL_MARGIN;
    return first < last ? std::optional(std::pair{first, last}) : std::nullopt;
}

} // namespace

OpaqueCore OpaqueCore::of(const Bitmap& picture)
{
    const int width = picture.width(), height = picture.height();
    const uint32_t* middle = picture.pixels() + size_t(height / 2) * width;
    int left = 0, right = 0;
    for (int x = 0; x < width;) {
        const int start = int(std::find_if(middle + x, middle + width, isOpaquePixel) - middle);
        const int end = int(std::find_if_not(middle + start, middle + width, isOpaquePixel) - middle);
        if (end - start > right - left) {
            left = start;
            right = end;
        }
        x = std::max(end, start + 1);
    }
    if (left == right) {
        return {};
    }
    const auto isRunOpaque = [&](int y) {
        const uint32_t* row = picture.pixels() + size_t(y) * width;
        return std::all_of(row + left, row + right, isOpaquePixel);
    };
    int top = height / 2, bottom = height / 2 + 1;
    while (top > 0 && isRunOpaque(top - 1)) {
        --top;
    }
    while (bottom < height && isRunOpaque(bottom)) {
        ++bottom;
    }
    return {{double(left) / width, double(top) / height, double(right - left) / width, double(bottom - top) / height},
            {1.0 / width, 1.0 / height}};
}

SDL_Rect OpaqueCore::paintedBy(const SDL_Vertex (&corners)[4], const SDL_Rect& clip) const
{
    const SDL_FPoint origin = corners[0].position, across = corners[1].position, down = corners[2].position,
                     far = corners[3].position;
    const bool isUpright = across.y == origin.y && down.x == origin.x && far.x == across.x && far.y == down.y;
    if (!isUpright || part.width <= 2 * pixel.x || part.height <= 2 * pixel.y) {
        return {};
    }
    // Sampling within a pixel of the picture of the part's edges may take in one outside it.
    const auto columns = pixelsBetween(origin.x, across.x - origin.x, part.x + pixel.x, part.right() - pixel.x);
    const auto rows = pixelsBetween(origin.y, down.y - origin.y, part.y + pixel.y, part.bottom() - pixel.y);
    if (!columns || !rows) {
        return {};
    }
    const SDL_Rect painted{columns->first, rows->first, columns->second - columns->first, rows->second - rows->first};
    SDL_Rect within;
    return SDL_IntersectRect(&painted, &clip, &within) ? within : SDL_Rect{};
}

} // namespace platform
