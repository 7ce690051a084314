#pragma once

#include "platform/core/Bitmap.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

// Decodes PNG, JPEG or the first image of a GIF. While drawing is off only the header is read. Throws FormatError.
std::shared_ptr<Bitmap> decodePicture(std::string_view bytes);

// The same from a file; a relative path starts at the share folder. Throws FormatError, also for a missing file.
std::shared_ptr<Bitmap> loadPicture(const std::filesystem::path& file);

// Half as wide and high, each pixel the mean of four; an odd last row or column is averaged with clear ones.
std::shared_ptr<Bitmap> halvePicture(const Bitmap& bitmap);

// Halves a picture of `scale` pixels to a point until it has fewer than twice the pixels that the screen shows of it
// at `shownScale`, which takes a quarter of the memory each time and looks the same. Gives the scale that is left.
// A shown scale of 0 keeps the picture.
double fitPictureToScreen(std::shared_ptr<const Bitmap>& picture, double scale, double shownScale);

// The quality runs up to 100. Empty for a bitmap without pixels. Throws FormatError.
std::string encodeJpeg(const Bitmap& bitmap, int quality);

} // namespace platform
