#pragma once

#include "ormelin/display/StageWindow.h"

namespace ormelin {

// The base of a small modal box: a stage window over a backdrop of its own.
class VectorWindow : public StageWindow {
protected:
    enum class Exit { slide, fade };

    // Locks the map, lays a backdrop over the stage, and slides the clip in as `content`.
    void open(std::string_view clipName, std::string_view viewName, double darkness);

    // Labels a child of `content` and makes it a button.
    void addButton(std::string_view name, std::string_view label, Callback<> onClick);

    // The buttons die at once. Unlocking the map is the subclass's business.
    void close(Exit exit, Callback<> onGone = {});

private:
    ContainerPtr backdrop_;
};

} // namespace ormelin
