/*
 * Maps clip names to SVG files and hands out the blueprints read from them. The folder is scanned
 * on first use or by setFolder(), which gathers paths without opening a file; find() then goes
 * from a name to its path and has load() read it. Two caches lie behind this: one blueprint per
 * name, dropped by a new scan, and one per path, which outlives it.
 */
#include "platform/vector/ClipLibrary.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/vector/Container.h"
#include "platform/vector/svg/BlueprintReader.h"

#include <fmt/core.h>

#include <map>
#include <optional>

namespace platform::vec {

namespace {

namespace fs = std::filesystem;

struct Entry {
    // More than one path means that files in different folders share a stem; find() reports it, so
    // a clash matters only for a name that is asked for.
    std::vector<fs::path> files;
    std::shared_ptr<const Blueprint> blueprint;
};

using Index = std::map<std::string, Entry, std::less<>>;

Index scan(const fs::path& folder)
{
    Index index;
    std::error_code unreadable; // such a folder simply has no clips
    for (fs::recursive_directory_iterator entry(folder, unreadable), end; entry != end; ++entry) {
        const fs::path name = entry->path().filename();
        // Tested at the top level only: a folder of such a name further down is searched like the
        // rest.
        if (entry.depth() == 0 && (name == "kit" || name == "parts" || name == "scenery")) {
            entry.disable_recursion_pending();
        } else if (name.extension() == ".svg") {
            index[name.stem().string()].files.push_back(entry->path());
        }
    }
    return index;
}

std::optional<Index> scanned;

Index& index()
{
    if (!scanned) {
        scanned = scan(Paths::share() / "art");
    }
    return *scanned;
}

} // namespace

void ClipLibrary::setFolder(const std::filesystem::path& folder)
{
    scanned = scan(folder);
}

std::vector<std::string> ClipLibrary::names()
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : index()) {
        names.push_back(name);
    }
    return names;
}

bool ClipLibrary::has(std::string_view name)
{
    return index().contains(name);
}

std::shared_ptr<const Blueprint> ClipLibrary::find(std::string_view name)
{
    const auto found = index().find(name);
    if (found == index().end()) {
        throw MissingArt(fmt::format("there is no clip named \"{}\"", name));
    }
    auto& [files, blueprint] = found->second;
    if (files.size() > 1) {
        throw FormatError(fmt::format("two clips have one name: {} and {}", files[0].string(), files[1].string()));
    }
    if (!blueprint) {
        blueprint = load(files.front());
    }
    return blueprint;
}

std::shared_ptr<const Blueprint> ClipLibrary::load(const std::filesystem::path& file)
{
    // An entry is null while its file is being read.
    static std::map<fs::path, std::shared_ptr<const Blueprint>> loaded;
    // Paths are made normal first so that a/../b.svg and b.svg share an entry. A map's iterators
    // survive insertions, so entry stays good when reading this file loads others.
    const auto [entry, isNew] = loaded.try_emplace(file.lexically_normal());
    if (!isNew && !entry->second) {
        throw FormatError(fmt::format("{} is placed inside itself", file.stem().string()));
    }
    if (isNew) {
        try {
            entry->second = BlueprintReader::read(SvgFile::open(file));
        } catch (const std::exception& error) {
            // Left in place, the null entry would make the next try report a file placed inside
            // itself.
            loaded.erase(entry);
            throw FormatError(fmt::format("clip {}: {}", file.stem().string(), error.what()));
        }
    }
    return entry->second;
}

} // namespace platform::vec
