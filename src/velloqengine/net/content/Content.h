#pragma once

#include "velloqengine/Prelude.h"

#include <set>

namespace platform {
class Bitmap;
}

namespace velloqengine {

// Something loaded: decoded data, a picture, or a package of clips.
struct Content {
    Value data;
    std::shared_ptr<Bitmap> picture;

    // The names of a package's clips.
    std::set<std::string, std::less<>> clips;

    bool isNone() const { return data.isNone() && !picture && clips.empty(); }
};

// Is told of a finished load, with the content and its name: `{this, &Photo::onContentLoaderComplete}`.
using IContentLoader = Callback<const Content&, const std::string&>;

} // namespace velloqengine
