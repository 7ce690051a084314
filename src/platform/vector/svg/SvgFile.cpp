#include "platform/vector/svg/SvgFile.h"

#include "platform/core/Errors.h"
#include "platform/core/Frames.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Text.h"
#include "platform/vector/svg/SvgSyntax.h"

#include <fmt/core.h>

#include <memory>
#include <set>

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

// How long a clip's own file stays after the last file was opened: a screen is built over a few frames.
constexpr int64_t HOLD_MILLIS = 2000;

// The least size of a file that others refer to for it to be kept.
constexpr uintmax_t KEPT_FROM_BYTES = uintmax_t{16} * 1024;

bool isKept(const SvgFile& file)
{
    return file.bytes() >= KEPT_FROM_BYTES;
}

// The files that other files refer to and that take long to read, which are kept: the kit's, shared by many clips,
// which a clip read later would otherwise read again. A clip's own file is read once, for its clip, and is let go of a
// while after the last file was opened; kept for the whole program, it would take several times its size. So is a
// small file that others refer to, as a part's: it is read again in a few microseconds, and held it takes a page of
// the XML reader, 32 KiB, whatever its size.
class HeldFiles : public Owner {
public:
    const SvgFile& open(const std::filesystem::path& path, bool isShared)
    {
        const auto normal = path.lexically_normal();
        const std::string key = normal.string();
        if (const auto kept = shared_.find(key); kept != shared_.end()) {
            return *kept->second;
        }
        if (!isShared) {
            release_.cancel();
            release_ = setTimeout(HOLD_MILLIS, {this, [this] { own_.clear(); }});
        }
        if (const auto read = own_.find(key); read != own_.end()) {
            if (!isShared || !isKept(*read->second)) {
                return *read->second;
            }
            auto& file = shared_[key] = std::move(read->second);
            own_.erase(read);
            return *file;
        }
        // A file that cannot be read leaves nothing behind, and is tried again when it is asked for again.
        auto file = std::make_unique<SvgFile>(normal);
        auto& files = isShared && isKept(*file) ? shared_ : own_;
        return *(files[key] = std::move(file));
    }

    size_t count() const { return shared_.size() + own_.size(); }

private:
    std::unordered_map<std::string, std::unique_ptr<SvgFile>> shared_;
    std::unordered_map<std::string, std::unique_ptr<SvgFile>> own_;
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
    return heldFiles().open(path, false);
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
    std::error_code unknown;
    bytes_ = std::filesystem::file_size(path_, unknown);
    if (unknown) {
        bytes_ = 0;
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
    const SvgFile& file = hash == 0 ? *this : heldFiles().open(path_.parent_path() / reference.substr(0, hash), true);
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
