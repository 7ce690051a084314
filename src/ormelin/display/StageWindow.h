#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Callback.h"
#include "platform/core/SelfHeld.h"
#include "velloqengine/display/Displays.h"

#include <vector>

namespace ormelin {

class ClassicButton;

// The base of a window of vector art, which is drawn above everything on the GPU.
class StageWindow : public SelfHeld {
protected:
    static constexpr double SLIDE_SECONDS = 0.4;

    // Slides the clip in from the left, as wide as the stage unless a scale is given. The name is the class's, by
    // which tools know the window.
    void present(ClipPtr clip, std::string_view name, std::optional<double> scale = {});
    // Draws the clip's art on another thread, scaled as present() would, so that present() later copies its pixels.
    static void presentAhead(const ClipPtr& clip, std::optional<double> scale = {});
    void addButton(std::string_view name, Callback<> onClick, bool useBack = false);
    void releaseButtons();
    void remove();

    ClipPtr content;

private:
    std::vector<std::shared_ptr<ClassicButton>> buttons_;
};

} // namespace ormelin
