#pragma once

#include "platform/vector/svg/Blueprint.h"
#include "platform/vector/svg/SvgFile.h"

namespace platform::vec::svg {

// What a <text> says of its field. Throws FormatError.
Blueprint::Text readText(const SvgElement& element);

// The top left corner of that field, before the element's transform.
Point textCorner(pugi::xml_node node, const Blueprint::Text& text);

} // namespace platform::vec::svg
