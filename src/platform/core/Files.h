#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Where the program's files are.
class Paths {
public:
    // The data that ship with the game: share/ormelin beside the folder of the running program.
    static const std::filesystem::path& share();
    static void setShare(std::filesystem::path folder);

    // The folder of the player's private files. Throws until a host has set it, so nothing strays into a real one.
    static const std::filesystem::path& data();
    static void setData(std::filesystem::path folder);
    static bool hasData();

    // The running program.
    static std::filesystem::path executable();
};

// Nothing when the file cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Writes a private temporary file, syncs it and renames it, so the path holds either the old bytes or the new.
// Throws std::system_error, and then leaves nothing behind.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace platform
