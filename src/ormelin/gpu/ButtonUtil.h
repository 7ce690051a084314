#pragma once

#include "ormelin/Prelude.h"
#include "platform/gpu/Button.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

struct ButtonUtil {
    // A GPU button of two looks: the clip without its "$down" layer, and with it. The clip is given the scale.
    static std::shared_ptr<gpu::Button> getButton(vec::Clip& clip, double scale, std::string_view buttonName,
                                                  Callback<> onTap = {});

    // The same, with looks that are kept under the name given for as long as the look, which names all that they show,
    // stays the same.
    static std::shared_ptr<gpu::Button> getKeptButton(vec::Clip& clip, double scale, std::string_view keptAs,
                                                      std::string_view look, std::string_view buttonName,
                                                      Callback<> onTap = {});

    // The same from a frame of a named clip.
    static std::shared_ptr<gpu::Button> getButton(std::string_view clipName, int frame, double scale,
                                                  std::string_view buttonName, Callback<> onTap = {});
};

} // namespace ormelin
