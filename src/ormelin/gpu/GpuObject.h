#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class ButtonObject;
class ImageObject;

// A whole clip in GPU form: its buttons become GPU buttons and the rest one picture, all in one sprite. A button is a
// visible direct child with "button" in its name, or with one of the customary names such as "$close" and "$play".
// After destroy() every operation is harmless.
class GpuObject : public Owner {
public:
    // Without `scalesClip` the clip already has the scale. The picture covers the buttons until center() or
    // updateButtonsIndex() raises them. With `onDrawn` a large picture is drawn over several frames, and its buttons
    // when it is whole; the call comes then, or when updateImage() has drawn it anew; see isDrawn().
    static std::shared_ptr<GpuObject> create(ContainerPtr clip, double scale, bool scalesClip = true,
                                             Callback<> onDrawn = {});

    GpuObject(ContainerPtr clip, double scale, bool scalesClip, Callback<> onDrawn = {});

    // False while the picture is still being drawn, and shows nothing.
    bool isDrawn() const;

    // "$close", "$cancel" and "$end" answer the back key too. A name without a button is ignored.
    void addEventToButton(std::string_view name, Callback<> callback);
    void removeEvents();

    // Null when there is none of that name.
    std::shared_ptr<ButtonObject> getButton(std::string_view name) const;

    // Centres the container in the stage below the offset, not counting its buttons.
    void center(int offset = 0);
    void updateButtonsIndex();
    void refreshIndex();

    // These draw the picture, or one button, again after the art has changed. The button loses the back key.
    void updateImage(vec::Container& clip, double imageScale, bool raisesButtons = true);
    void updateButtonVisual(const VectorPtr& child);
    // For art that has gained or lost children: makes the new buttons, and redraws the picture where it lies.
    void refreshChildren();
    // The child is not given back to the clip.
    void removeButton(std::string_view name);

    // Gives the clip its button children back.
    void destroy();

    const double scale;

    // For the caller to show, move and add to. It stays, empty, after destroy().
    const SpritePtr container;

private:
    struct Entry {
        VectorPtr child;
        std::shared_ptr<ButtonObject> object;
    };

    void takeButtons(bool drawsLater = false);
    std::shared_ptr<ButtonObject> makeButton(vec::DisplayObject& child, bool drawsLater = false) const;
    double scaleOf(const vec::DisplayObject& child) const;
    void drawButtons();
    void onPictureDrawn();

    ContainerPtr clip_;
    std::shared_ptr<ImageObject> picture_;
    std::vector<Entry> buttons_;
    // The buttons made while a picture in parts is being drawn, drawn once it is whole.
    std::vector<Entry> undrawn_;
    Callback<> onDrawn_;
};

} // namespace ormelin
