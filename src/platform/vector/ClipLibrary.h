#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::vec {

struct Blueprint;

// Finds clips by name. Each file is read once.
class ClipLibrary {
public:
    // By default art/ in the share folder. Its folders kit/, parts/ and scenery/ hold no clips.
    static void setFolder(const std::filesystem::path& folder);

    // In alphabetical order.
    static std::vector<std::string> names();
    static bool has(std::string_view name);

    // Throws MissingArt for an unknown name, and FormatError for a malformed file or a name that two files have.
    static std::shared_ptr<const Blueprint> find(std::string_view name);
    static std::shared_ptr<const Blueprint> load(const std::filesystem::path& file);
};

} // namespace platform::vec
