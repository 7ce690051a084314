/*
 * Joins the display list to its host: pointer input is sent to the object that it hits and on up
 * through the parents, while the picture is left to a Compositor. press(), move() and release()
 * first go through pointAt(), which updates the pointer and the hover. A press settles who gets
 * the input until its release, which also decides on the click.
 */
#include "platform/vector/Stage.h"

#include "platform/vector/Compositor.h"
#include "platform/vector/svg/Leaf.h"

#include <utility>

namespace platform::vec {

namespace {

// Lists a group before what it holds, and goes on inside buttons too. Whether a button can be
// reached is left to the caller.
void collectButtons(const Container& container, std::vector<std::shared_ptr<DisplayObject>>& buttons)
{
    for (const auto& child : container.children()) {
        if (child->isButton()) {
            buttons.push_back(child);
        }
        if (const auto* group = dynamic_cast<const Container*>(child.get())) {
            collectButtons(*group, buttons);
        }
    }
}

} // namespace

const std::shared_ptr<Stage>& Stage::instance()
{
    // Never destroyed: what stands on it may refer to anything.
    static const auto* const stage = new std::shared_ptr<Stage>(std::make_shared<Stage>());
    return *stage;
}

Stage::Stage() : compositor_(std::make_unique<Compositor>(stageWidth_, stageHeight_)) {}

Stage::~Stage() = default;

void Stage::setStageSize(int width, int height)
{
    // Made before the size is stored, so if this throws, the stage keeps its old size and
    // compositor.
    compositor_ = std::make_unique<Compositor>(width, height);
    stageWidth_ = width;
    stageHeight_ = height;
    contentChanged();
}

bool Stage::press(Point point)
{
    const auto target = pointAt(point);
    const bool taken = target.get() != this;
    // Noted before the listeners run, so that one that calls back into the stage finds the press
    // under way.
    pressed_ = target;
    pressWasTaken_ = taken;
    bubble(&DisplayObject::pointerDown, target);
    return taken;
}

bool Stage::move(Point point)
{
    const auto target = pointAt(point);
    // While a press lasts, its answer holds wherever the pointer goes: a drag begun beside a
    // button is not taken when it crosses the button. Otherwise what lies under the pointer
    // decides.
    return pressWasTaken_.value_or(target.get() != this);
}

bool Stage::release(Point point)
{
    const auto target = pointAt(point);
    // Ends the press. A release without one is judged by what it hits.
    const bool taken = std::exchange(pressWasTaken_, std::nullopt).value_or(target.get() != this);
    // The reference is weak, so an object destroyed since the press gives null here, and no click
    // follows.
    const auto pressed = std::exchange(pressed_, {}).lock();
    bubble(&DisplayObject::pointerUp, target);

    // The click goes to the nearest object, from the pressed one upwards, that contains what the
    // release hit. Pressing a button's icon and releasing on its label therefore clicks the
    // button.
    DisplayObject* common = pressed.get();
    while (common && !common->contains(*target)) {
        common = common->parent();
    }
    // The pointerUp listeners have just run and may have taken the object off the stage; then
    // there is no click.
    if (common && contains(*common)) {
        bubble(&DisplayObject::clicked, sharedFrom(common));
    }
    return taken;
}

std::shared_ptr<DisplayObject> Stage::hitTest(Point point)
{
    DisplayObject* hit = touchable() ? objectAt(point) : nullptr;
    return hit ? sharedFrom(hit) : nullptr;
}

std::shared_ptr<const std::atomic<bool>> Stage::drawAhead(std::shared_ptr<const DisplayObject> object,
                                                          const void* keeper)
{
    return compositor_->drawAhead(std::move(object), keeper);
}

void Stage::forgetDrawnAhead()
{
    // Called on the class, so this is not bound to this stage or its compositor.
    Leaf::forgetDrawnAhead();
}

void Stage::forgetKept(const void* keeper)
{
    Leaf::forgetKept(keeper);
}

void Stage::prepareLayer(std::shared_ptr<const DisplayObject> object)
{
    compositor_->prepareLayer(std::move(object));
}

Rect Stage::render()
{
    return compositor_->update(*this);
}

std::optional<Patch> Stage::takePatch()
{
    return compositor_->takePatch();
}

void Stage::paintPatch()
{
    compositor_->paintPatch();
}

void Stage::giveBack(Patch patch)
{
    compositor_->giveBack(std::move(patch));
}

void Stage::letGoOfRoom()
{
    compositor_->letGoOfRoom();
}

void Stage::repaintWhole()
{
    compositor_->repaintWhole();
}

Rect Stage::inked() const
{
    return compositor_->inked();
}

Bitmap Stage::picture() const
{
    return compositor_->picture();
}

std::vector<DrawnText> Stage::texts() const
{
    const Rect screen{0, 0, double(stageWidth_), double(stageHeight_)};
    std::vector<DrawnText> texts;
    collectTexts({}, texts);
    std::erase_if(texts, [&](const DrawnText& text) { return text.bounds.intersected(screen).isEmpty(); });
    return texts;
}

std::vector<std::shared_ptr<DisplayObject>> Stage::reachableButtons()
{
    const Rect screen{0, 0, double(stageWidth_), double(stageHeight_)};
    std::vector<Child> buttons;
    collectButtons(*this, buttons);
    std::erase_if(buttons, [&](const Child& button) {
        // The hit may be something inside the button, which counts, or something that covers it,
        // which does not. hitTest() is used rather than pointAt(), so that the pointer and the
        // hover stay as they are.
        const Point center = button->globalBounds().center();
        const auto hit = hitTest(center);
        return !screen.contains(center) || !hit || !button->contains(*hit);
    });
    return buttons;
}

// Moves the pointer, and returns what it is then over: the stage itself where there is nothing else.
std::shared_ptr<DisplayObject> Stage::pointAt(Point point)
{
    // Set first, since the hover signals below carry it.
    pointer_ = point;
    const auto hit = hitTest(point);
    // Nothing is sent while the same object stays hovered. Between two children of one group, the
    // group hears both signals, since each climbs through the parents. A null on either side has
    // no route and sends nothing.
    if (const auto left = std::exchange(hovered_, hit).lock(); left != hit) {
        bubble(&DisplayObject::pointerOut, left);
        bubble(&DisplayObject::pointerOver, hit);
    }
    return hit ? hit : sharedFrom(this);
}

void Stage::bubble(PointerSignal DisplayObject::*signal, const std::shared_ptr<DisplayObject>& target) const
{
    // The route is fixed first, since a listener may take the tree apart.
    std::vector<Child> route;
    for (DisplayObject* object = target.get(); object; object = object->parent()) {
        route.push_back(sharedFrom(object));
    }
    // Runs from the target up to the root. The route's shared pointers keep each object alive
    // until its listeners have run.
    for (const Child& object : route) {
        ((*object).*signal).emitGuarded({target, object, pointer_});
    }
}

} // namespace platform::vec
