#include "platform/vector/svg/SvgFile.h"

#include "platform/core/Errors.h"
#include "platform/core/Frames.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Memory.h"
#include "platform/core/Text.h"
#include "platform/vector/svg/SvgSyntax.h"

#include <fmt/core.h>

#include <memory>
#include <set>
#include <utility>

namespace platform::vec {

namespace {

constexpr int MAX_DEPTH = 100;

void spellOutStyle(pugi::xml_node node)
{
    for (const std::string& declaration : text::split(node.attribute("style").value(), ";")) {
        if (const auto sides = text::split(declaration, ":"); sides.size() == 2) {
            svg::set(node, std::string(text::trim(sides[0])).c_str(), std::string(text::trim(sides[1])));
        }
    }
    node.remove_attribute("style");
}

// How long the files read stay after the last file was opened: a screen is built over a few frames.
constexpr int64_t HOLD_MILLIS = 2000;

// The files read lately: clips' own files, and the files that they refer to, as the kit's, shared by many clips, and
// the parts'. A clip that has been read holds nothing of them, so they all go a while after the last file was opened;
// kept for the whole program, they would take several times their size, the kit's alone a megabyte and a half. A file
// that a clip read later refers to is then read again, the largest of the kit's in under a millisecond.
class HeldFiles : public Owner {
public:
    const SvgFile& open(const std::filesystem::path& path)
    {
        release_.cancel();
        release_ = setTimeout(HOLD_MILLIS, {this, &HeldFiles::release});
        const std::string key = path.lexically_normal().string();
        if (const auto read = files_.find(key); read != files_.end()) {
            return *read->second;
        }
        // A file that cannot be read leaves nothing behind, and is tried again when it is asked for again.
        auto file = std::make_unique<SvgFile>(path.lexically_normal());
        return *(files_[key] = std::move(file));
    }

    size_t count() const { return files_.size(); }

private:
    using Files = std::unordered_map<std::string, std::unique_ptr<SvgFile>>;

    // The XML reader holds a file in pages of its own, whose freeing is left to the thread that gives memory back.
    void release() { releaseAside(std::make_shared<const Files>(std::exchange(files_, {}))); }

    Files files_;
    Timer release_;
};

HeldFiles& heldFiles()
{
    // Never destroyed: a clip may be read while the program ends.
    static auto* const held = new HeldFiles;
    return *held;
}

} // namespace

const SvgFile& SvgFile::open(const std::filesystem::path& path)
{
    return heldFiles().open(path);
}

size_t SvgFile::heldCount()
{
    return heldFiles().count();
}

SvgFile::SvgFile(std::filesystem::path path) : path_(std::move(path))
{
    if (const auto result = document_.load_file(path_.c_str()); !result) {
        throw FormatError(
            fmt::format("cannot read {}: {} (byte {})", path_.string(), result.description(), result.offset));
    }
    if (!svg::is(root(), "svg")) {
        throw FormatError(fmt::format("{} is not an SVG file", path_.string()));
    }
    prepare(root(), 0);
}

SvgElement SvgFile::resolve(std::string_view reference) const
{
    if (svg::isUrl(reference)) {
        const size_t begin = std::min(reference.find_first_not_of("('\" ", 3), reference.size());
        reference = reference.substr(begin, reference.find_first_of(")'\" ", begin) - begin);
    }
    const size_t hash = reference.find('#');
    if (hash == std::string_view::npos) {
        throw FormatError(fmt::format("the reference \"{}\" names no element", reference));
    }
    const SvgFile& file = hash == 0 ? *this : heldFiles().open(path_.parent_path() / reference.substr(0, hash));
    const auto entry = file.elementsById_.find(std::string(reference.substr(hash + 1)));
    if (entry == file.elementsById_.end()) {
        throw FormatError(fmt::format("{} has no element {}", file.path_.filename().string(), reference.substr(hash)));
    }
    return {&file, entry->second};
}

void SvgFile::prepare(pugi::xml_node node, int depth)
{
    static const std::set<std::string_view> refused{"style", "symbol", "image", "svg"};
    if (depth > MAX_DEPTH) {
        throw FormatError(fmt::format("{} is nested too deeply", path_.filename().string()));
    }
    if (depth > 0 && refused.contains(node.name())) {
        throw FormatError(fmt::format("<{}> in {} is not supported", node.name(), path_.filename().string()));
    }
    if (node.attribute("style")) {
        spellOutStyle(node);
    }
    node.attribute("xlink:href").set_name("href");
    if (const auto id = node.attribute("id")) {
        elementsById_.emplace(id.value(), node);
    }
    for (const pugi::xml_node child : node.children()) {
        prepare(child, depth + 1);
    }
}

} // namespace platform::vec
