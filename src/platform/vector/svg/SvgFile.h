#pragma once

#include <pugixml.hpp>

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
    // Reads a clip's file, or gives the one read lately. The files read, with those that they refer to, are let go of a
    // while after the last file was opened, as a clip that has been read holds nothing of them.
    static const SvgFile& open(const std::filesystem::path& path);

    // How many files open() holds now.
    static size_t heldCount();

    explicit SvgFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    pugi::xml_node root() const { return document_.document_element(); }

    // What "#id" or "other.svg#id" names, with or without url() around it.
    SvgElement resolve(std::string_view reference) const;

private:
    void prepare(pugi::xml_node node, int depth);

    std::filesystem::path path_;
    pugi::xml_document document_;
    std::unordered_map<std::string, pugi::xml_node> elementsById_;
};

} // namespace platform::vec
