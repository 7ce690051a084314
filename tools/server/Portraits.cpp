/*
 * Renders a person's SVG drawing, found by the person's id, through librsvg and cairo into PNG
 * bytes, and turns a failure at loading, rendering or encoding into one exception.
 */
#include "server/Portraits.h"

#include "platform/core/Files.h"
#include "server/game/World.h"

#include <librsvg/rsvg.h>

#include <algorithm>

namespace server {

namespace {

// cairo hands over the PNG in pieces, so each is added to the end of the string passed as `bytes`.
cairo_status_t append(void* bytes, const unsigned char* data, unsigned length)
{
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string drawPortrait(const Person& person, int width, int height)
{
    const auto file = platform::Paths::share() / "server" / "portraits" / (person.id + ".svg");
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_file(file.c_str(), nullptr), g_object_unref);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);

    const double side = std::max(width, height);
    // The box is a square on the longer side, centred, and the surface cuts off what sticks out.
    // For 200 by 100 it starts at (0, -50) with side 200, so 50 rows are lost above and 50 below.
    const RsvgRectangle box{(width - side) / 2, (height - side) / 2, side, side};
    std::string png;
    if (!drawing || !rsvg_handle_render_document(drawing.get(), canvas.get(), &box, nullptr) ||
        cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot draw " + file.filename().string());
    }
    return png;
}

} // namespace server
