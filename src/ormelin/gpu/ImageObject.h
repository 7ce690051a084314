#pragma once

#include "ormelin/Prelude.h"
#include "platform/vector/Rasterize.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// Shows vector art as if it were one GPU image, even when it is too large for one texture: it is then cut into four.
// After destroy() every operation is harmless.
class ImageObject : public Owner {
public:
    // The display already has the scale.
    static std::shared_ptr<ImageObject> create(vec::DisplayObject& display, double scale = 1);

    explicit ImageObject(vec::DisplayObject& display, double scale = 1);

    static constexpr int PART_PIXELS = int(vec::PartwiseRaster::FRAME_PIXELS);

    // The same picture, drawn a few of its parts a frame from the next frame on, for art that would take several
    // frames' time in one; the pixels are the same. Art whose parts are mostly copies can take more pixels a frame.
    // Until it is whole it has its size and shows nothing; then it calls back. Art that is small enough for one frame,
    // or too large for one texture, is drawn at once, without a call. The display must stay as it is until then.
    static std::shared_ptr<ImageObject> createInParts(vec::DisplayObject& display, double scale, Callback<> onDrawn,
                                                      int partPixels = PART_PIXELS);

    ImageObject(vec::DisplayObject& display, double scale, Callback<> onDrawn, int partPixels = PART_PIXELS);
    ~ImageObject() override;

    bool isDrawn() const { return !drawing_; }
    // Draws at once what is left of a picture made in parts, and calls back.
    void finish();

    int imagesAmount() const { return static_cast<int>(parts_.size()); }
    int numChildren() const { return imagesAmount(); }
    gpu::Sprite* parent() const;

    double x() const;
    double y() const;
    double alpha() const;
    void setX(double x);
    void setY(double y);
    void setAlpha(double alpha);
    void setTouchable(bool touchable);

    // In four parts, setting these resizes the parts where they stand, and reading gives the size as built.
    double width() const;
    double height() const;
    void setWidth(double width);
    void setHeight(double height);

    // A null container is ignored.
    void show(const SpritePtr& container);
    void hide();
    void destroy();

    void refreshIndex(int index);
    int getIndex() const;

    // The callback runs at every phase of a touch, so several times a tap. Tools know it by the button name.
    void addClickEvent(const Callback<>& callback, std::string_view buttonName = "");
    void removeClickEvent();

private:
    struct Drawing;

    bool isCut() const { return parts_.size() > 1; }
    void draw(vec::DisplayObject& display, double scale);
    void cutIntoFour(vec::DisplayObject& display, double scale);
    void drawPart();
    void complete();

    // One; or top left, top right, bottom left, bottom right.
    std::vector<ImagePtr> parts_;
    int partWidth_ = 0;
    int partHeight_ = 0;
    Scope clicks_{this};

    // What is left to draw; null once the picture is whole.
    std::unique_ptr<Drawing> drawing_;
};

} // namespace ormelin
