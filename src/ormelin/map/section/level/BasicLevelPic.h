#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace velloqengine {
struct Content;
}

namespace ormelin {

// A framed photo on the map. The frame stays empty until the photo has arrived.
class BasicLevelPic : public Owner {
protected:
    // The photo goes into the clip's "$photo".
    explicit BasicLevelPic(std::string_view clipName);

    void loadPhoto(const std::string& url);
    TexturePtr drawArt() const;

    // Shows the art as it is now.
    virtual void redraw() = 0;

    const ClipPtr content;

private:
    void onContentLoaderComplete(const Content& loaded, const std::string& name);
};

} // namespace ormelin
