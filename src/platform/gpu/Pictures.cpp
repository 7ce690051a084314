/*
 * Decodes PNG, JPEG and GIF bytes into bitmaps with premultiplied alpha, encodes JPEG and shrinks
 * pictures. decodePicture() first reads the size from the bytes itself, so that a bad one is
 * refused before memory is taken, and then has SDL_image decode the pixels, which must come out at
 * that same size. The size readers fetch their numbers through bigEndian(), whose range check
 * turns a truncated file into a FormatError. For a bitmap without pixels, the work on pixels is
 * skipped.
 */
#include "platform/gpu/Pictures.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/gpu/ImageLibrary.h"

#include <algorithm>

namespace platform {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A small download can claim to be a huge picture.
constexpr uint32_t MAX_SIDE = 8192;

constexpr std::string_view PNG_START = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_START = "\xFF\xD8";
constexpr std::string_view GIF_STARTS[] = {"GIF87a", "GIF89a"};

struct Size {
    uint32_t width;
    uint32_t height;
};

// Reads up to four bytes, the highest first: 01 2C gives 300.
uint32_t bigEndian(std::string_view bytes, size_t offset, size_t count)
{
    if (offset + count > bytes.size()) {
        throw FormatError("the picture is cut short");
    }
    uint32_t number = 0;
    for (const char byte : bytes.substr(offset, count)) {
        number = number << 8 | static_cast<uint8_t>(byte);
    }
    return number;
}

// Without its end mark a JPEG would still decode, with a grey rest.
void requireEndMark(std::string_view bytes, std::string_view mark, size_t notBefore)
{
    // The last mark counts, and it must not lie before `notBefore`, so that a chance match in the
    // header does not pass. Bytes after the mark are allowed.
    const size_t found = bytes.rfind(mark);
    if (found == std::string_view::npos || found < notBefore) {
        throw FormatError("the picture is cut short");
    }
}

Size pngSize(std::string_view bytes)
{
    // The 8 bytes of the signature, then the first chunk's length and name at 4 bytes each, come
    // before the width.
    constexpr size_t WIDTH_OFFSET = 16;
    requireEndMark(bytes, "IEND", WIDTH_OFFSET);
    return {bigEndian(bytes, WIDTH_OFFSET, 4), bigEndian(bytes, WIDTH_OFFSET + 4, 4)};
}

// GIF stores its numbers with the low byte first: 2C 01 gives 300.
uint32_t littleEndian(std::string_view bytes, size_t offset)
{
    return bigEndian(bytes, offset + 1, 1) << 8 | bigEndian(bytes, offset, 1);
}

bool isGif(std::string_view bytes)
{
    return std::ranges::any_of(GIF_STARTS, [&](std::string_view start) { return bytes.starts_with(start); });
}

// The size of the first image, which is what is decoded; the screen that the header names may be larger.
Size gifSize(std::string_view bytes)
{
    // A signature of 6 bytes and a screen descriptor of 7.
    constexpr size_t SCREEN_END = 13;
    constexpr uint32_t HAS_COLOR_TABLE = 0x80;
    constexpr uint32_t TABLE_SIZE_BITS = 0x07;
    constexpr uint32_t EXTENSION = 0x21;
    constexpr uint32_t IMAGE = 0x2C;
    const auto colorTable = [&](size_t flagsAt) {
        const uint32_t flags = bigEndian(bytes, flagsAt, 1);
        // Three bytes for each colour, and 2 to the power of the size bits plus one colours: flags
        // of 0x87 give 3 << 8, or 768 bytes. Without the top bit there is no table to skip.
        return flags & HAS_COLOR_TABLE ? size_t(3) << ((flags & TABLE_SIZE_BITS) + 1) : 0;
    };
    requireEndMark(bytes, "\x3B", SCREEN_END);
    // The flags are at byte 10. The loop needs no end condition, as the offset grows each round
    // until an image is found or bigEndian() throws.
    for (size_t offset = SCREEN_END + colorTable(SCREEN_END - 3);;) {
        const uint32_t block = bigEndian(bytes, offset, 1);
        if (block == IMAGE) {
            // The block's mark and the image's left and top, two bytes each, come before its size.
            return {littleEndian(bytes, offset + 5), littleEndian(bytes, offset + 7)};
        }
        if (block != EXTENSION) {
            throw FormatError("the picture is damaged");
        }
        // The label, then sub-blocks up to an empty one.
        offset += 2;
        while (const uint32_t length = bigEndian(bytes, offset, 1)) {
            offset += length + 1;
        }
        // Steps over the zero length that ended the sub-blocks.
        ++offset;
    }
}

// Walks the segments up to the start of the frame: baseline, extended or progressive.
Size jpegSize(std::string_view bytes)
{
    constexpr uint32_t FIRST_FRAME_MARK = 0xFFC0;
    constexpr uint32_t LAST_FRAME_MARK = 0xFFC2;
    constexpr uint32_t PADDING = 0xFFFF;
    for (size_t offset = JPEG_START.size();;) {
        const uint32_t mark = bigEndian(bytes, offset, 2);
        if (mark >= FIRST_FRAME_MARK && mark <= LAST_FRAME_MARK) {
            requireEndMark(bytes, "\xFF\xD9", offset);
            // The mark, the segment's length and one byte of sample precision take up the first
            // five bytes; then the height comes before the width.
            return {bigEndian(bytes, offset + 7, 2), bigEndian(bytes, offset + 5, 2)};
        }
        // A segment's length counts its own two bytes but not the mark's, so a length of 16 moves
        // on by 18. After padding only one byte is skipped, since the second 0xFF may begin the
        // real mark.
        offset += mark == PADDING ? 1 : 2 + bigEndian(bytes, offset + 2, 2);
    }
}

// SDL keeps a block for each thread that it reports an error on, and frees it only for the threads that it made
// itself. Pictures are decoded on the standard library's threads too, so each frees the block as it ends.
void releaseSdlAtThreadEnd()
{
    struct Release {
        Release() = default;
        Release(const Release&) = delete;
        ~Release() { SDL_TLSCleanup(); }
    };
    // Made when a thread first passes here, and destroyed when that thread ends.
    thread_local const Release release;
}

void decodePixels(std::string_view bytes, Bitmap& bitmap)
{
    releaseSdlAtThreadEnd();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(ImageLibrary::get().loadRw(source, SDL_TRUE), SDL_FreeSurface);
    // The conversions below write as many pixels as were decoded, so a size other than the
    // header's could run past the bitmap.
    if (!decoded || decoded->w != bitmap.width() || decoded->h != bitmap.height()) {
        throw FormatError(std::string("the picture is damaged: ") + SDL_GetError());
    }
    const int pitch = bitmap.width() * 4;
    const uint32_t format = SDL_PIXELFORMAT_ARGB8888;

    // A photo goes straight into the bitmap: for a large one, a copy in between costs as much as the decoding.
    if (bytes.starts_with(JPEG_START) && decoded->format->format == SDL_PIXELFORMAT_RGB24) {
        SDL_ConvertPixels(decoded->w, decoded->h, SDL_PIXELFORMAT_RGB24, decoded->pixels, decoded->pitch, format,
                          bitmap.pixels(), pitch);
        return;
    }
    const Surface argb(SDL_ConvertSurfaceFormat(decoded.get(), format, 0), SDL_FreeSurface);
    if (!argb) {
        throw FormatError(std::string("the picture is damaged: ") + SDL_GetError());
    }
    // Cairo's ARGB32, as which SoftwareRenderer reads the bitmap, wants colours already multiplied
    // by alpha: white at alpha 128 is stored as 128 in each channel.
    SDL_PremultiplyAlpha(argb->w, argb->h, format, argb->pixels, argb->pitch, format, bitmap.pixels(), pitch);
}

} // namespace

std::shared_ptr<Bitmap> decodePicture(std::string_view bytes)
{
    const bool isPng = bytes.starts_with(PNG_START);
    if (!isPng && !bytes.starts_with(JPEG_START) && !isGif(bytes)) {
        throw FormatError("the picture is neither PNG, JPEG nor GIF");
    }
    const auto [width, height] = isPng ? pngSize(bytes) : isGif(bytes) ? gifSize(bytes) : jpegSize(bytes);
    // Even the largest size allowed, 8192 by 8192 at four bytes a pixel, takes 256 MiB.
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE) {
        throw FormatError("the picture's size is out of range");
    }
    auto bitmap = std::make_shared<Bitmap>(width, height);
    if (bitmap->hasPixels()) {
        decodePixels(bytes, *bitmap);
    }
    return bitmap;
}

std::shared_ptr<Bitmap> loadPicture(const std::filesystem::path& file)
{
    // Joining an absolute path to the share folder gives the absolute path alone, so both kinds
    // work.
    const auto bytes = readFile(Paths::share() / file);
    if (!bytes) {
        throw FormatError("cannot read the picture " + file.string());
    }
    return decodePicture(*bytes);
}

std::string encodeJpeg(const Bitmap& bitmap, int quality)
{
    if (!bitmap.hasPixels()) {
        return "";
    }
    // Even noise at the best quality stays below this.
    constexpr size_t MAX_BYTES_PER_PIXEL = 6;
    constexpr size_t HEADER_BYTES = 8192;
    // The memory stream cannot grow, so the room has to suffice from the start: 68192 bytes for
    // 100 by 100 pixels.
    std::string bytes(HEADER_BYTES + MAX_BYTES_PER_PIXEL * bitmap.width() * bitmap.height(), 0);

    // Borrows the bitmap's pixels without a copy. The format ignores alpha, so translucent pixels
    // come out as if over black.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.pixels()), bitmap.width(),
                                                             bitmap.height(), 32, bitmap.width() * 4,
                                                             SDL_PIXELFORMAT_RGB888),
                          SDL_FreeSurface);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> target(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || !target || ImageLibrary::get().saveJpgRw(surface.get(), target.get(), SDL_FALSE, quality) != 0) {
        throw FormatError(std::string("the picture cannot be encoded: ") + SDL_GetError());
    }
    bytes.resize(SDL_RWtell(target.get()));
    return bytes;
}

std::shared_ptr<Bitmap> halvePicture(const Bitmap& bitmap)
{
    // Rounds up, so that 5 pixels become 3 and the odd last one is kept.
    auto half = std::make_shared<Bitmap>((bitmap.width() + 1) / 2, (bitmap.height() + 1) / 2);
    if (!bitmap.hasPixels()) {
        return half;
    }
    const uint32_t* pixels = bitmap.pixels();
    const auto at = [&](int x, int y) {
        return x < bitmap.width() && y < bitmap.height() ? pixels[size_t(y) * bitmap.width() + x] : 0;
    };
    for (int y = 0; y < half->height(); ++y) {
        for (int x = 0; x < half->width(); ++x) {
            const uint32_t four[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                     at(2 * x + 1, 2 * y + 1)};
            uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // Values of 1, 2, 2 and 2 add up to 9 with it and give 2, where 7 / 4 would give
                // 1. The most, 1022, still gives 255, so no channel spills into the next.
                uint32_t sum = 2; // rounds to the nearest
                for (const uint32_t pixel : four) {
                    sum += (pixel >> shift) & 0xFF;
                }
                mean |= (sum / 4) << shift;
            }
            half->pixels()[size_t(y) * half->width() + x] = mean;
        }
    }
    return half;
}

double fitPictureToScreen(std::shared_ptr<const Bitmap>& picture, double scale, double shownScale)
{
    // At scale 4 and a shown scale of 1.5, one halving leaves 2, which is below 3. Without the
    // test for 0 the loop would not end. Odd sides round up, so a caller that needs the exact size
    // in points takes it beforehand, as PictureSet does.
    for (; shownScale > 0 && scale >= 2 * shownScale; scale /= 2) {
        picture = halvePicture(*picture);
    }
    return scale;
}

} // namespace platform
