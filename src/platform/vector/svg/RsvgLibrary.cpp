#include "platform/vector/svg/RsvgLibrary.h"

#include "platform/core/SharedLibrary.h"

#include <future>

namespace platform::vec {

namespace {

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
    // Opened once, or found once not to open, so that a missing library is not looked for again at each leaf; the
    // threads that draw ahead wait for the first to open it.
    static const std::shared_future<RsvgLibrary> opening = std::async(std::launch::deferred, open).share();
    return opening.get();
}

} // namespace platform::vec
