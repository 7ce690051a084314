#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

// The shipped files, with some of them replaced, as the share folder while this exists. Its folders are real and its
// files links to the shipped ones, so that the game walks it as it walks those.
class ShippedFiles {
public:
    ShippedFiles();
    ShippedFiles(const ShippedFiles&) = delete;
    ~ShippedFiles();

    // The shipped bytes of a file, by its path below the share folder.
    std::string original(const std::filesystem::path& file) const;

    void replace(const std::filesystem::path& file, std::string_view bytes);
    // Keeps the first bytes alone, as a copy that was broken off would.
    void cutShort(const std::filesystem::path& file, size_t keptBytes);

private:
    std::filesystem::path shipped_;
    std::filesystem::path path_;
};

} // namespace support
