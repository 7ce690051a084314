#include "platform/gpu/ImageLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace platform {

namespace {

constexpr const char* FILE_NAME = "libSDL2_image-2.0.so.0";

ImageLibrary open()
{
    const SharedLibrary library(FILE_NAME, "the picture library");
    ImageLibrary image{};
    library.find("IMG_Load_RW", image.loadRw);
    library.find("IMG_SaveJPG_RW", image.saveJpgRw);
    return image;
}

} // namespace

const ImageLibrary& ImageLibrary::get()
{
    // It stays open, as the pictures are decoded until the end.
    static const ImageLibrary library = open();
    return library;
}

} // namespace platform
