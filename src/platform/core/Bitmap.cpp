/*
 * Allocates, copies, reuses and frees the pixel blocks of bitmaps. A size given by a caller is
 * checked before memory is taken for it, and the drawing switch decides whether a new bitmap gets
 * a block. The deleter carries the block's size in bytes, which chooses the way it is freed and
 * tells cleared() what fits.
 */
#include "platform/core/Bitmap.h"

#include <fmt/core.h>

#include "platform/core/Memory.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace platform {

namespace {

// Asked when a bitmap is made from a size. A copy follows its source instead, and existing bitmaps
// keep their pixels.
bool drawingIsOn = true;

// Below this, freeing costs too little to be worth a hand-over.
constexpr size_t FREED_ASIDE_BYTES = size_t(1) << 20;

} // namespace

// Blocks from toPaint() come here too, so allocateToWrite() must give memory that std::free()
// accepts. A bitmap of 512 x 512 takes exactly 1 MiB and is handed over; one of 512 x 511 is freed
// here.
void Bitmap::Free::operator()(uint32_t* pixels) const
{
    if (bytes >= FREED_ASIDE_BYTES) {
        freeAside(pixels);
    } else {
        std::free(pixels);
    }
}

Bitmap::Bitmap(int width, int height, Unallocated) : width_(width), height_(height)
{
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) {
        throw std::length_error(fmt::format("cannot make a bitmap of {} x {} pixels", width, height));
    }
}

Bitmap Bitmap::toPaint(int width, int height)
{
    Bitmap bitmap(width, height, Unallocated{});
    if (drawingIsOn) {
        const size_t bytes = bitmap.size() * sizeof(uint32_t);
        bitmap.pixels_ = {static_cast<uint32_t*>(allocateToWrite(bytes)), Free{bytes}};
        if (!bitmap.pixels_) {
            throw std::bad_alloc();
        }
    }
    return bitmap;
}

Bitmap::Bitmap(int width, int height, uint32_t fill) : Bitmap(width, height, Unallocated{})
{
    if (!drawingIsOn) {
        return;
    }
    // calloc() gives zeroed memory, so a fill of 0 needs no pass over the pixels.
    pixels_ = {static_cast<uint32_t*>(fill == 0 ? std::calloc(size(), sizeof(uint32_t))
                                                : std::malloc(size() * sizeof(uint32_t))),
               Free{size() * sizeof(uint32_t)}};
    if (!pixels_) {
        throw std::bad_alloc();
    }
    if (fill != 0) {
        std::fill_n(pixels_.get(), size(), fill);
    }
}

Bitmap::Bitmap(const Bitmap& other) : texts(other.texts), width_(other.width_), height_(other.height_)
{
    if (other.pixels_) {
        // Sized by the pixels, not by the other's block, which may be larger after cleared().
        pixels_ = {static_cast<uint32_t*>(std::malloc(size() * sizeof(uint32_t))), Free{size() * sizeof(uint32_t)}};
        if (!pixels_) {
            throw std::bad_alloc();
        }
        std::copy_n(other.pixels_.get(), size(), pixels_.get());
    }
}

Bitmap Bitmap::cleared(int width, int height) &&
{
    Bitmap room(std::move(*this));
    // The sides are checked before they are multiplied, as a negative one would turn into a huge
    // size_t. A block made for 100 x 100 holds 40,000 bytes: 200 x 50 fits, 101 x 100 does not. A
    // bad size goes on to the constructor, which throws.
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE || !room.pixels_ ||
        size_t(width) * height * sizeof(uint32_t) > room.blockBytes()) {
        return {width, height};
    }
    room.width_ = width;
    room.height_ = height;
    room.texts.clear();
    std::fill_n(room.pixels_.get(), room.size(), 0);
    return room;
}

Bitmap& Bitmap::operator=(const Bitmap& other)
{
    // The copy is complete before it is moved in, so a failed allocation leaves this bitmap as it
    // was.
    if (this != &other) {
        *this = Bitmap(other);
    }
    return *this;
}

uint32_t Bitmap::pixel(int x, int y) const
{
    if (!pixels_ || x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range(fmt::format("no pixel at {}, {} of a bitmap of {} x {}", x, y, width_, height_));
    }
    return pixels_[size_t(y) * width_ + x];
}

bool Bitmap::drawsPixels()
{
    return drawingIsOn;
}

void Bitmap::setDrawsPixels(bool draws)
{
    drawingIsOn = draws;
}

} // namespace platform
