#pragma once

#include "platform/core/Geometry.h"

#include <pugixml.hpp>

namespace platform::vec::svg {

// The bounds of a basic shape or a path under a transform, with a round-joined stroke of the given width.
// librsvg can measure too, but it overestimates whatever is rotated, and needs a handle for it.
Rect shapeBounds(pugi::xml_node shape, const Matrix& matrix, double strokeWidth);

} // namespace platform::vec::svg
