#include "platform/core/Packed.h"

#include "platform/core/SharedLibrary.h"

#include <zstd.h>

#include <atomic>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {

// Opened with the first bytes packed rather than with the program.
struct ZstdLibrary {
    static const ZstdLibrary& get();

    decltype(&ZSTD_compressBound) bound;
    decltype(&ZSTD_compress) compress;
    decltype(&ZSTD_decompress) decompress;
    decltype(&ZSTD_isError) isError;
};

ZstdLibrary open()
{
    const SharedLibrary library("libzstd.so.1", "the packing library");
    ZstdLibrary zstd{};
    library.find("ZSTD_compressBound", zstd.bound);
    library.find("ZSTD_compress", zstd.compress);
    library.find("ZSTD_decompress", zstd.decompress);
    library.find("ZSTD_isError", zstd.isError);
    return zstd;
}

const ZstdLibrary& ZstdLibrary::get()
{
    return openedOnce(open);
}

constexpr int FASTEST_LEVEL = 1;

std::atomic<bool> isHeldPlain = false;

} // namespace

void Packed::holdPlain(bool isPlain)
{
    isHeldPlain = isPlain;
}

Packed::Packed(std::span<const std::byte> bytes) : size_(bytes.size())
{
    if (const ZstdLibrary* zstd =
            isHeldPlain || bytes.empty() ? nullptr : openedOrNone<ZstdLibrary>("bytes are held unpacked")) {
        std::vector<std::byte> packed(zstd->bound(bytes.size()));
        const size_t written = zstd->compress(packed.data(), packed.size(), bytes.data(), bytes.size(), FASTEST_LEVEL);
        if (!zstd->isError(written) && written < bytes.size()) {
            packed.resize(written);
            packed.shrink_to_fit();
            held_ = std::move(packed);
            isPacked_ = true;
            return;
        }
    }
    held_.assign(bytes.begin(), bytes.end());
}

Packed::Packed(std::string_view text) : Packed(std::as_bytes(std::span(text.data(), text.size()))) {}

void Packed::unpackInto(std::span<std::byte> room) const
{
    if (room.size() != size_) {
        throw std::invalid_argument("room unlike the packed bytes' size");
    }
    if (!isPacked_) {
        if (size_ > 0) {
            std::memcpy(room.data(), held_.data(), size_);
        }
        return;
    }
    const ZstdLibrary& zstd = ZstdLibrary::get();
    const size_t written = zstd.decompress(room.data(), room.size(), held_.data(), held_.size());
    if (zstd.isError(written) || written != size_) {
        throw std::runtime_error("packed bytes are damaged");
    }
}

std::string Packed::text() const
{
    std::string text(size_, '\0');
    unpackInto(std::as_writable_bytes(std::span(text.data(), text.size())));
    return text;
}

} // namespace platform
