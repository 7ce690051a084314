#pragma once

#include "velloqengine/net/content/Content.h"

namespace velloqengine {

class IDestroyable;

// One download, past the cache.
class ContentLoader {
public:
    // A web address gives a picture. A path below the shipped files gives a picture or, for a folder of clips, a
    // package. The consumer is told in a later frame, and then the view, a waiting mark, is destroyed. A failed load
    // tells nobody. Without a name the address serves as one.
    static void load(const std::string& url, IContentLoader consumer, std::shared_ptr<IDestroyable> view = nullptr,
                     const std::string& name = "");
};

} // namespace velloqengine
