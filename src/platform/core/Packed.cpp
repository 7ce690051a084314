#include "platform/core/Packed.h"

#include "platform/core/SharedLibrary.h"

#include <zstd.h>

#include <atomic>
#include <cstring>
#include <new>
#include <stdexcept>

namespace platform {

namespace {

// Opened with the first bytes packed rather than with the program.
struct ZstdLibrary {
    static const ZstdLibrary& get();

    decltype(&ZSTD_compressBound) bound;
    decltype(&ZSTD_compress) compress;
    decltype(&ZSTD_createCCtx) createPacking;
    decltype(&ZSTD_compressCCtx) compressWith;
    decltype(&ZSTD_freeCCtx) freePacking;
    decltype(&ZSTD_createDCtx) createUnpacking;
    decltype(&ZSTD_decompressDCtx) decompressWith;
    decltype(&ZSTD_freeDCtx) freeUnpacking;
    decltype(&ZSTD_isError) isError;
};

ZstdLibrary open()
{
    const SharedLibrary library("libzstd.so.1", "the packing library");
    ZstdLibrary zstd{};
    library.find("ZSTD_compressBound", zstd.bound);
    library.find("ZSTD_compress", zstd.compress);
    library.find("ZSTD_createCCtx", zstd.createPacking);
    library.find("ZSTD_compressCCtx", zstd.compressWith);
    library.find("ZSTD_freeCCtx", zstd.freePacking);
    library.find("ZSTD_createDCtx", zstd.createUnpacking);
    library.find("ZSTD_decompressDCtx", zstd.decompressWith);
    library.find("ZSTD_freeDCtx", zstd.freeUnpacking);
    library.find("ZSTD_isError", zstd.isError);
    return zstd;
}

const ZstdLibrary& ZstdLibrary::get()
{
    return openedOnce(open);
}

constexpr int FASTEST_LEVEL = 1;

// Up to this size, bytes are packed with the thread's kept context, which then stays small (some 120 KB).
constexpr size_t SMALL_BYTES = size_t{8} * 1024;

// A thread's own contexts. Art that is read packs and unpacks the small texts of its leaves by the dozen in a frame,
// and a context made for each, its tables allocated and cleared, took most of the time. Larger bytes are packed with
// a context of their own, as that takes little beside their packing, and a kept one would keep the room they needed.
class Contexts {
public:
    explicit Contexts(const ZstdLibrary& zstd) : zstd_(zstd) {}
    Contexts(const Contexts&) = delete;
    Contexts& operator=(const Contexts&) = delete;
    ~Contexts()
    {
        zstd_.freePacking(packing_);
        zstd_.freeUnpacking(unpacking_);
    }

    static Contexts& ofThisThread(const ZstdLibrary& zstd)
    {
        thread_local Contexts contexts(zstd);
        return contexts;
    }

    size_t pack(std::span<std::byte> room, std::span<const std::byte> bytes)
    {
        if (bytes.size() > SMALL_BYTES) {
            return zstd_.compress(room.data(), room.size(), bytes.data(), bytes.size(), FASTEST_LEVEL);
        }
        if (!packing_) {
            packing_ = zstd_.createPacking();
        }
        if (!packing_) {
            throw std::bad_alloc();
        }
        return zstd_.compressWith(packing_, room.data(), room.size(), bytes.data(), bytes.size(), FASTEST_LEVEL);
    }

    size_t unpack(std::span<std::byte> room, std::span<const std::byte> packed)
    {
        if (!unpacking_) {
            unpacking_ = zstd_.createUnpacking();
        }
        if (!unpacking_) {
            throw std::bad_alloc();
        }
        return zstd_.decompressWith(unpacking_, room.data(), room.size(), packed.data(), packed.size());
    }

private:
    // A copy: a thread may end after the program's statics have gone.
    const ZstdLibrary zstd_;
    ZSTD_CCtx* packing_ = nullptr;
    ZSTD_DCtx* unpacking_ = nullptr;
};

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
        const size_t written = Contexts::ofThisThread(*zstd).pack(packed, bytes);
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
    const size_t written = Contexts::ofThisThread(zstd).unpack(room, held_);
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
