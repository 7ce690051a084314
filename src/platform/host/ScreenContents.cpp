/*
 * Reads what can be seen and pressed from two display trees, the vector stage lying over the GPU
 * stage. Hit tests settle presses: the vector stage is asked first, and whatever it answers with
 * hides the GPU tree below. Lists of buttons therefore run from the vector stage down, while
 * pictures and texts are built from the GPU stage up.
 */
#include "platform/host/ScreenContents.h"

#include "platform/gpu/Button.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/SoftwareRenderer.h"
#include "platform/host/Host.h"
#include "platform/vector/Stage.h"

namespace platform {

namespace {

Rect screen()
{
    return {0, 0, double(gpu::Engine::stageWidth()), double(gpu::Engine::stageHeight())};
}

// The innermost control that a press would reach in the GPU tree.
const gpu::DisplayObject* gpuButtonAt(Point point)
{
    if (vec::Stage::instance()->hitTest(point)) {
        return nullptr;
    }
    const gpu::DisplayObject* object = gpu::Engine::hitTest(point).get();
    // The climb ends at the first named object or Button; if that one answers no touches, the
    // result is null and its ancestors are not tried.
    while (object && object->buttonName().empty() && !dynamic_cast<const gpu::Button*>(object)) {
        object = object->parent();
    }
    return object && object->answersTouches() ? object : nullptr;
}

// Tries the centre, then a grid from the middle outward.
std::optional<Point> findSpot(const gpu::DisplayObject& button, const Rect& bounds)
{
    // For bounds at x 100 and 200 wide, the middle row is tried at x 200, 160, 240, 120 and 280.
    static constexpr double SHARES[] = {0.5, 0.3, 0.7, 0.1, 0.9};
    for (const double down : SHARES) {
        for (const double across : SHARES) {
            const Point spot{bounds.x + bounds.width * across, bounds.y + bounds.height * down};
            if (gpuButtonAt(spot) == &button) {
                return spot;
            }
        }
    }
    return std::nullopt;
}

// The clip is passed by value and narrowed on the way down, so one sprite's clip does not cut its
// siblings.
void collectButtons(const gpu::DisplayObject& object, Rect clip, std::vector<ScreenButton>& buttons)
{
    if (!object.visible() || !object.touchable()) {
        return;
    }
    if (const auto* sprite = dynamic_cast<const gpu::Sprite*>(&object)) {
        if (const auto& own = sprite->clipRect()) {
            clip = clip.intersected(sprite->globalMatrix().apply(*own));
        }
        // Last child first, and children before their parent, keeps the list topmost first.
        for (int index = sprite->numChildren() - 1; index >= 0; --index) {
            collectButtons(*sprite->getChildAt(index), clip, buttons);
        }
    }
    if (object.buttonName().empty()) {
        return;
    }
    const Rect bounds = object.globalBounds().intersected(clip);
    if (const auto spot = bounds.isEmpty() ? std::nullopt : findSpot(object, bounds)) {
        buttons.push_back({object.buttonName(), bounds, *spot});
    }
}

} // namespace

std::vector<ScreenButton> reachableButtons()
{
    std::vector<ScreenButton> buttons;
    for (const auto& button : vec::Stage::instance()->reachableButtons()) {
        const Rect bounds = button->globalBounds();
        // Only the centre counts here: a vector button whose centre is off the screen is left out,
        // even if its edge shows.
        if (!button->name().empty() && screen().contains(bounds.center())) {
            buttons.push_back({button->name(), bounds.intersected(screen()), bounds.center()});
        }
    }
    collectButtons(*gpu::Engine::stage(), screen(), buttons);
    return buttons;
}

bool isButtonAt(Point point)
{
    for (const vec::DisplayObject* object = vec::Stage::instance()->hitTest(point).get(); object;
         object = object->parent()) {
        if (object->isButton()) {
            return true;
        }
    }
    // A named object that is no Button gives false here, though reachableButtons() may list it.
    return dynamic_cast<const gpu::Button*>(gpuButtonAt(point)) != nullptr;
}

Bitmap captureScreen()
{
    Bitmap picture(gpu::Engine::stageWidth(), gpu::Engine::stageHeight(), 0xFF000000 | Host::BACKGROUND);
    gpu::SoftwareRenderer renderer(picture);
    gpu::Engine::draw(renderer);
    if (vec::Stage& stage = *vec::Stage::instance(); !stage.isBlank()) {
        stage.render();
        renderer.drawBitmap(stage.picture(), gpu::Smoothing::none, {.clip = screen()});
    }
    return picture;
}

std::vector<DrawnText> textsOnScreen()
{
    std::vector<DrawnText> texts = gpu::Engine::texts();
    for (DrawnText& text : vec::Stage::instance()->texts()) {
        // Vector texts wholly off the screen are dropped; the GPU tree's are taken as they come.
        if (!text.bounds.intersected(screen()).isEmpty()) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

} // namespace platform
