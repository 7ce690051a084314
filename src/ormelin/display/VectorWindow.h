#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/SelfHeld.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class ClassicButton;

// The base of a small modal box on the vector stage, above every GPU window. It keeps itself alive while it shows.
class VectorWindow : public SelfHeld {
protected:
    enum class Exit { slide, fade };

    // Locks the map, lays a backdrop over the stage, and slides the clip in as `content`.
    void open(std::string_view clipName, std::string_view viewName, double darkness);

    // Labels a child of `content` and makes it a button.
    void addButton(std::string_view name, std::string_view label, Callback<> onClick);

    // The buttons die at once. Unlocking the map is the subclass's business.
    void close(Exit exit, Callback<> onGone = {});

    ClipPtr content;

private:
    ContainerPtr backdrop_;
    std::vector<std::shared_ptr<ClassicButton>> buttons_;
};

} // namespace ormelin
