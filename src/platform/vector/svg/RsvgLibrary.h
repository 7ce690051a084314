#pragma once

#include <librsvg/rsvg.h>

namespace platform::vec {

// librsvg, opened when the first leaf is drawn rather than with the program: it brings the XML reader, ICU and the
// picture loaders, which the start of the process would otherwise load and bind before anything could be shown. In a
// window the first leaf is drawn on the thread that draws the first picture, beside the GL driver's start.
struct RsvgLibrary {
    // Opens it on the first call, from any thread. Throws std::runtime_error when it cannot be opened, on this call and
    // every later one.
    static const RsvgLibrary& get();

    decltype(&rsvg_handle_new_from_data) newFromData;
    decltype(&rsvg_handle_render_document) renderDocument;
};

} // namespace platform::vec
