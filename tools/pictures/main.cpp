// make-pictures FOLDER DRAWING.svg...: draws each clip into a PNG of the same name, for the asset manager to load.

#include "platform/vector/Clip.h"
#include "platform/vector/ClipLibrary.h"
#include "platform/vector/Rasterize.h"

#include <cmath>
#include <iostream>

namespace {

using namespace platform;

// AssetController loads them at the same density.
constexpr double PIXELS_PER_UNIT = 1080.0 / 480;

void draw(const std::filesystem::path& drawing, const std::filesystem::path& folder)
{
    const vec::Clip clip(vec::ClipLibrary::load(drawing));
    const auto pixels = [](double units) { return static_cast<int>(std::ceil(units * PIXELS_PER_UNIT)); };
    const auto bitmap =
        vec::rasterize(clip, pixels(clip.width()), pixels(clip.height()), Matrix::scaling(PIXELS_PER_UNIT));
    vec::writePng(*bitmap, folder / drawing.filename().replace_extension(".png"));
}

} // namespace

int main(int count, char** arguments)
{
    if (count < 3) {
        std::cerr << "usage: make-pictures FOLDER DRAWING.svg...\n";
        return 2;
    }
    try {
        std::filesystem::create_directories(arguments[1]);
        for (int index = 2; index < count; ++index) {
            draw(arguments[index], arguments[1]);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
