#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Bytes held packed while they wait to be used: losslessly, by the fastest level of the Zstandard library, which
// unpacks several hundred megabytes a second. Where that library cannot be opened, or packing would save nothing, the
// bytes are held as they are. Packing and unpacking may run on any thread.
class Packed {
public:
    Packed() = default;
    explicit Packed(std::span<const std::byte> bytes);
    explicit Packed(std::string_view text);

    // While set, bytes are held as they are, and the library is not opened: a host sets it for its start, whose first
    // picture does not need the library, and clears it once that is drawn.
    static void holdPlain(bool isPlain);

    // The bytes' own size, and what holding them takes.
    size_t size() const { return size_; }
    size_t heldBytes() const { return held_.capacity(); }
    bool isPacked() const { return isPacked_; }

    // Into room of size() bytes. Throws std::runtime_error when the held bytes are damaged.
    void unpackInto(std::span<std::byte> room) const;
    std::string text() const;

private:
    std::vector<std::byte> held_;
    size_t size_ = 0;
    bool isPacked_ = false;
};

} // namespace platform
