#include "platform/vector/Rasterize.h"

#include "platform/vector/Canvas.h"

#include <fmt/core.h>

namespace platform::vec {

void rasterize(const DisplayObject& object, Bitmap& bitmap, const Matrix& matrix)
{
    const Rect area{0, 0, double(bitmap.width()), double(bitmap.height())};
    std::vector<DrawnText> texts;
    object.collectTexts(matrix, texts);
    for (DrawnText& text : texts) {
        if (!text.bounds.intersected(area).isEmpty()) {
            bitmap.texts.push_back(std::move(text));
        }
    }
    if (bitmap.hasPixels()) {
        Canvas canvas(bitmap);
        canvas.within(matrix, [&] { object.draw(canvas); });
    }
}

std::shared_ptr<Bitmap> rasterize(const DisplayObject& object, int width, int height, const Matrix& matrix)
{
    auto bitmap = std::make_shared<Bitmap>(width, height);
    rasterize(object, *bitmap, matrix);
    return bitmap;
}

void writePng(const Bitmap& bitmap, const std::filesystem::path& file)
{
    if (!bitmap.hasPixels()) {
        throw std::runtime_error(fmt::format("cannot write {}: drawing is switched off", file.string()));
    }
    const cairo_status_t status = cairo_surface_write_to_png(Canvas::surfaceOf(bitmap).get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), cairo_status_to_string(status)));
    }
}

} // namespace platform::vec
