#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::vec {

class SvgFile;

struct SvgElement {
    const SvgFile* file = nullptr;
    pugi::xml_node node;
};

// A parsed SVG file, in which `style` has been spelt out as attributes. Failures are thrown as FormatError.
class SvgFile {
public:
    // Reads a clip's file, or gives the one read lately. Such a file is let go of a while after the last file was
    // opened, as a clip that has been read holds nothing of it; the large files that others refer to are kept.
    static const SvgFile& open(const std::filesystem::path& path);

    // How many files open() holds now.
    static size_t heldCount();

    explicit SvgFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    // Of the file as read; 0 where its size cannot be told.
    uintmax_t bytes() const { return bytes_; }
    pugi::xml_node root() const { return document_.document_element(); }

    // What "#id" or "other.svg#id" names, with or without url() around it.
    SvgElement resolve(std::string_view reference) const;

private:
    void prepare(pugi::xml_node node, int depth);

    std::filesystem::path path_;
    uintmax_t bytes_ = 0;
    pugi::xml_document document_;
    std::unordered_map<std::string, pugi::xml_node> elementsById_;
};

} // namespace platform::vec
