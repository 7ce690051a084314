/*
 * Finds two librsvg functions at run time, so that the program need not link against the library.
 */
#include "platform/vector/svg/RsvgLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace platform::vec {

namespace {

// The soname, which is installed without the development package.
constexpr const char* FILE_NAME = "librsvg-2.so.2";

RsvgLibrary open()
{
    const SharedLibrary library(FILE_NAME, "the SVG library");
    RsvgLibrary rsvg{};
    library.find("rsvg_handle_new_from_data", rsvg.newFromData);
    library.find("rsvg_handle_render_document", rsvg.renderDocument);
    return rsvg;
}

} // namespace

const RsvgLibrary& RsvgLibrary::get()
{
    return openedOnce(open);
}

} // namespace platform::vec
