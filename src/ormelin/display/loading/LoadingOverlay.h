#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/SelfHeld.h"
#include "velloqengine/core/IDestroyable.h"
#include "velloqengine/display/Displays.h"

#include <functional>

namespace ormelin {

// A clip over the whole stage that says "Loading..." until a screen sends PreloaderEvent::DESTROY.
class LoadingOverlay : public SelfHeld, public IDestroyable {
public:
    // Makes such a clip, as high as the stage and centred on it, and adds it to the parent.
    static ClipPtr cover(vec::Container& parent, std::string_view clipName, std::string_view viewName);
    // The same without a parent.
    static ClipPtr make(std::string_view clipName, std::string_view viewName);
    // What such a clip says.
    static std::string text();
    // Draws the art of such a clip on the stage on another thread, and keeps it for the keeper (see
    // vec::Stage::drawAhead()), so that showing it later copies it. Tells whether it began. `dress` makes it up as it
    // will show; `fades` draws it for a fade in, too.
    static bool drawAhead(std::string_view clipName, const void* keeper,
                          const std::function<void(vec::Clip&)>& dress = {}, bool fades = true);

    void destroy() final;

    // Null once removed.
    ClipPtr content;

protected:
    void show(std::string_view clipName, std::string_view viewName, vec::Container& parent);
    virtual void onRemoved() = 0;
};

} // namespace ormelin
