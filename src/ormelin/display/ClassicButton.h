#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"
#include "velloqengine/events/IEventListener.h"

namespace platform::vec {
struct PointerEvent;
}

namespace ormelin {

// Makes a button of a clip on the vector display list. It shrinks while pressed and springs back, shows the clip's
// "$over" and "$down" layers if it has them, and clicks also on a release that only just missed the shrunk clip.
// Held by shared_ptr.
class ClassicButton : public Owner, public IEventListener {
public:
    // Listens at once. With `useBack` the back key clicks it too.
    ClassicButton(ContainerPtr clip, Callback<> onClick, Callback<> onOver = {}, bool useBack = false,
                  Callback<> onPress = {});

    void addEvents() override;
    void removeEvents() override;
    void destroy();

    // Null once destroyed.
    ContainerPtr content;
    bool useOver = true;

private:
    void onPress();
    void onRelease(const vec::PointerEvent& event);
    void onOver();
    void onOut();
    void click();
    void testTap(Point releasePoint);
    void followParent();
    void showLayer(std::string_view name, bool isShown);

    Callback<> onClick_;
    Callback<> onOver_;
    Callback<> onPress_;
    bool useBack_;
    bool hasClicked_ = false;

    // The clip at rest, in the parent that it had then.
    Rect rest_;
    double restScale_;
    const void* restParent_;

    Scope input_{this};
};

} // namespace ormelin
