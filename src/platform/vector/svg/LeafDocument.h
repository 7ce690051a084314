#pragma once

#include "platform/core/Geometry.h"
#include "platform/vector/svg/SvgFile.h"

#include <map>

namespace platform::vec {

// Gathers elements of any files into an SVG document that stands alone: each <use> is replaced by what it names,
// and the gradients and clip paths referred to come along under fresh ids. Failures are thrown as FormatError.
class LeafDocument {
public:
    LeafDocument();

    // Adds an element on top, in the style that it inherits, and returns its bounds. The matrix follows its own
    // transform; the opacity takes the place of its own. It is shown even if its file hides it.
    Rect add(const SvgElement& element, const Matrix& matrix, double opacity);

    bool hasText() const { return hasText_; }
    std::string toText(const Rect& viewBox);

private:
    pugi::xml_node copy(const SvgElement& element, pugi::xml_node parent, int depth);
    pugi::xml_node copyUse(const SvgElement& use, pugi::xml_node parent, int depth);
    void copyAttribute(const SvgFile& file, pugi::xml_attribute attribute, pugi::xml_node to, int depth);
    std::string define(const SvgElement& element, int depth);
    Rect measure(pugi::xml_node node, const Matrix& outer, bool isClip) const;

    pugi::xml_document document_;
    pugi::xml_node root_;
    pugi::xml_node definitions_;
    std::map<pugi::xml_node, std::string> idsOfSources_;
    std::map<std::string, pugi::xml_node, std::less<>> definitionsByUrl_;
    int elementCount_ = 0;
    bool hasText_ = false;
};

} // namespace platform::vec
