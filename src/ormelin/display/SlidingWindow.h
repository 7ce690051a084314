#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/SelfHeld.h"
#include "velloqengine/core/IDestroyable.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class Dimmer;
class GpuObject;

// The base of a window that slides in over a dimmed screen. A subclass's static create() constructs it, then calls
// dim(), present() and onTap(); its close button calls hide(). From the first of these until destroy() the window
// keeps itself alive. The map's lock is the subclass's business.
class SlidingWindow : public SelfHeld, public IDestroyable {
public:
    // Unbinds the buttons, slides out, fades the dimmer, and then destroys. Only the first call counts.
    virtual void hide();

    // An override does its own work once, `if (!isDestroyed())`, and calls this.
    void destroy() override;

    // Moves the window down until its top is at least there, centred in the room below and shrunk to fit it. It may
    // be sliding in, and stays centred wherever the slide takes it.
    void keepBelow(int top);

    // True from hide() or destroy() on.
    bool isClosing() const { return isClosing_; }
    bool isDestroyed() const { return isDestroyed_; }

protected:
    // The name is the class's, by which tools know the window.
    enum class Sounds { on, off };
    explicit SlidingWindow(std::string_view name, Sounds sounds = Sounds::on) : name_(name), sounds_(sounds) {}

    // Fades a dimmer in on top of the layer.
    void dim(const SpritePtr& layer, double darkness);

    // Rasterises the clip into `gpuObject`, centres it in the stage below the offset, puts it on the front layer and
    // slides it in. build() and slideIn() are its two halves, for a window that has work between them. Large art is
    // drawn over the next few frames, and the window stays out of sight, and its slide waits, until it is whole.
    void present(ContainerPtr clip, double scale, int offset = 0, Callback<> onShown = {});
    void build(ContainerPtr clip, double scale, int offset = 0);
    void slideIn(Callback<> onShown = {}, Callback<> onUpdate = {});

    void onTap(std::string_view buttonName, Callback<> callback);

    // Null before they are made and after destroy().
    std::shared_ptr<GpuObject> gpuObject;
    std::shared_ptr<Dimmer> dimmer;

private:
    void onDrawn();
    void startSlide(double delay, Callback<> onShown, Callback<> onUpdate);

    std::string name_;
    Sounds sounds_;
    // A slide asked for before the art was whole.
    std::optional<std::function<void()>> waitingSlide_;
    // The window's own extent in its space, without what is later added to it or slides into it.
    Rect frame_;
    int64_t buildStartMicros_ = 0;
    bool isClosing_ = false;
    bool isDestroyed_ = false;
};

} // namespace ormelin
