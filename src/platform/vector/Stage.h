#pragma once

#include "platform/vector/Container.h"
#include "platform/vector/Patch.h"

#include <atomic>

namespace platform::vec {

class Compositor;

// The root of the vector display list, which lies above the GPU layer and is offered input first.
// revision() changes whenever the picture may have.
class Stage : public Container {
public:
    // The stage that the host shows.
    static const std::shared_ptr<Stage>& instance();

    Stage();
    ~Stage() override;

    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    void setStageSize(int width, int height);

    // For the host. Each tells whether the input was taken, and so is not for the GPU layer: a press is taken when
    // it hits something, and with it every move up to its release, and the release. The stage's own listeners hear
    // every press and release, taken or not.
    bool press(Point point);
    bool move(Point point);
    bool release(Point point);

    Point pointerPosition() const { return pointer_; }

    // What a press would reach, or null.
    std::shared_ptr<DisplayObject> hitTest(Point point);

    // Whether there is nothing to draw.
    bool isBlank() const { return shownChildren().empty(); }

    // Brings the picture up to date and returns the region of it that changed, in whole pixels; often that is empty.
    // What has only moved or faded since the last call is not rasterised again. The stage holds no copy of the
    // picture: whoever shows it keeps one, and takes the patches that bring it up to date.
    Rect render();

    // For the host: the pixels of what changed since the last patch was taken, or none (see Patch); painting them
    // ahead of that, as on another thread while nothing else touches the list; and the next patch made whole, for a
    // copy that starts anew.
    std::optional<Patch> takePatch();
    void paintPatch();
    void repaintWhole();

    // A patch that has been copied: its pixels serve as the room of the next patch that they hold, whose pages are
    // then not faulted in afresh, as they would be in every frame in which much of the screen moves. The host lets go
    // of that room in the first frame that shows no change.
    void giveBack(Patch patch);
    void letGoOfRoom();

    // The bounds of the picture's pixels that are not clear, as of the last patch; empty when all are.
    Rect inked() const;

    // Draws on another thread the static art of an object that is about to be put on the stage, with its scale and
    // turn (and its place, for art larger than the stage), so that the frame that shows it first only copies those
    // pixels. The object must not change meanwhile. With a `keeper`, for art that shows often, every later showing
    // copies them too, until forgetKept(keeper); a keeper is any address that names who shows the art. Tells when they
    // are drawn; null when there is nothing to draw ahead, as without pixels.
    std::shared_ptr<const std::atomic<bool>> drawAhead(std::shared_ptr<const DisplayObject> object,
                                                       const void* keeper = nullptr);

    // Lets go of what drawAhead() drew for art that has not shown, but of what keepers hold: for a screen that is
    // left, whose art would otherwise be held until it shows, if ever.
    void forgetDrawnAhead();

    // Lets go of what the keeper holds, but of what other keepers hold too: for art that will not show again soon,
    // and is drawn as usual if it does. Not while that art is on the stage.
    void forgetKept(const void* keeper);

    // Makes up over the next frames the picture of an object that will often be put on the stage and faded in, with
    // its scale, turn and place, and keeps it for every later showing of that very object while it does not change.
    void prepareLayer(std::shared_ptr<const DisplayObject> object);

    // The whole list on a transparent ground, of the stage's size, as of the last render(), painted anew.
    Bitmap picture() const;

    // For tools: the texts on the stage, and the buttons that a press at their centre would reach.
    std::vector<DrawnText> texts() const;
    std::vector<std::shared_ptr<DisplayObject>> reachableButtons();

private:
    std::shared_ptr<DisplayObject> pointAt(Point point);
    void bubble(PointerSignal DisplayObject::*signal, const std::shared_ptr<DisplayObject>& target) const;

    int stageWidth_ = 1;
    int stageHeight_ = 1;
    Point pointer_;
    std::weak_ptr<DisplayObject> hovered_;
    std::weak_ptr<DisplayObject> pressed_;

    // Set from a press to its release.
    std::optional<bool> pressWasTaken_;
    std::unique_ptr<Compositor> compositor_;
};

} // namespace platform::vec
