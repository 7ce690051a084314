#pragma once

#include "platform/vector/DisplayObject.h"

#include <filesystem>

namespace platform::vec {

// Draws an object in its own space through the matrix, over what the bitmap holds, and adds the texts drawn to the
// bitmap's. The object's own placement, alpha and visibility are ignored; its children's are obeyed.
void rasterize(const DisplayObject& object, Bitmap& bitmap, const Matrix& matrix = {});

// The same into a new, transparent bitmap. Throws std::length_error for a size that no bitmap can have.
std::shared_ptr<Bitmap> rasterize(const DisplayObject& object, int width, int height, const Matrix& matrix = {});

// Throws std::runtime_error when the file cannot be written or the bitmap has no pixels.
void writePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace platform::vec
