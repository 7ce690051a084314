/*
 * Splits a vector clip into a picture and its buttons and shows both in one sprite. The
 * constructor takes the buttons out of the clip first, so that the picture drawn from the rest
 * does not contain them, and keeps each child beside the ButtonObject made from it. With a
 * callback the picture may take several frames, and onPictureDrawn() then draws the waiting
 * buttons before it calls back. refreshChildren() works again from the stored clip; destroy()
 * gives the children back and leaves clip_ null, which later redraws test before doing anything.
 */
#include "ormelin/gpu/GpuObject.h"

#include "ormelin/gpu/ButtonObject.h"
#include "ormelin/gpu/ImageObject.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Button.h"
#include "platform/vector/Container.h"
#include "velloqengine/device/DeviceUtil.h"

namespace ormelin {

namespace {

constexpr std::string_view BUTTON_NAMES[] = {"$close", "$buy",      "$play",      "$ok",       "$cancel",
                                             "$end",   "$continue", "$send",      "$send_all", "contentFacebook",
                                             "$heart", "$check",    "$select_all"};
constexpr std::string_view BACK_KEY_NAMES[] = {"$close", "$cancel", "$end"};
constexpr double BOOSTER_BUTTON_SCALE = 0.84;

bool isButton(const vec::DisplayObject& child)
{
    // A hidden child stays in the clip even when its name fits, so refreshChildren() can still
    // take it once it is visible. The listed names must match in full, while "button" may stand
    // anywhere in a name.
    return child.visible() &&
           (text::contains(child.name(), "button") || std::ranges::count(BUTTON_NAMES, child.name()));
}

void removePointerLayers(const VectorPtr& button)
{
    if (const auto layers = std::dynamic_pointer_cast<vec::Container>(button)) {
        layers->removeChild(layers->findChild("$over"));
        layers->removeChild(layers->findChild("$down"));
    }
}

} // namespace

std::shared_ptr<GpuObject> GpuObject::create(ContainerPtr clip, double scale, bool scalesClip, Callback<> onDrawn)
{
    return std::make_shared<GpuObject>(std::move(clip), scale, scalesClip, std::move(onDrawn));
}

GpuObject::GpuObject(ContainerPtr clip, double clipScale, bool scalesClip, Callback<> onDrawn)
    : scale(clipScale), container(gpu::Sprite::create()), clip_(std::move(clip))
{
    if (scalesClip) {
        clip_->scaleBy(scale);
    }
    takeButtons(static_cast<bool>(onDrawn));
    if (!onDrawn) {

        updateImage(*clip_, scale);
        return;
    }
    onDrawn_ = std::move(onDrawn);
    picture_ = ImageObject::createInParts(*clip_, scale, {this, &GpuObject::onPictureDrawn});
    picture_->show(container);
    // Art that was drawn at once gives no call, so its buttons are drawn here and the callback is
    // dropped uncalled. The caller has to ask isDrawn() after create() to learn of this.
    if (picture_->isDrawn()) {
        drawButtons();
        onDrawn_ = {};
    }
}

bool GpuObject::isDrawn() const
{
    return !picture_ || picture_->isDrawn();
}

void GpuObject::onPictureDrawn()
{
    // The buttons come first, so they are ready when the callback runs. The callback leaves its
    // member before it is called, so it comes at most once, even if it calls updateImage(), which
    // ends in this method too.
    drawButtons();
    if (const Callback<> onDrawn = std::exchange(onDrawn_, {})) {
        onDrawn();
    }
}

void GpuObject::takeButtons(bool drawsLater)
{
    for (const auto& child : clip_->children()) {
        if (isButton(*child)) {
            removePointerLayers(child);
            buttons_.push_back({child, makeButton(*child, drawsLater)});
            if (drawsLater) {
                undrawn_.push_back(buttons_.back());
            }
            // With the child gone from the clip, the picture is drawn without it, and a later pass
            // for refreshChildren() meets only buttons that are new.
            child->removeFromParent();
        }
    }
}

double GpuObject::scaleOf(const vec::DisplayObject& child) const
{
    // At a scale of 0.5 a "$booster_" button is drawn at 0.42, the others at 0.5.
    return text::contains(child.name(), "$booster_") ? scale * BOOSTER_BUTTON_SCALE : scale;
}

std::shared_ptr<ButtonObject> GpuObject::makeButton(vec::DisplayObject& child, bool drawsLater) const
{
    return std::make_shared<ButtonObject>(child, scaleOf(child), container, scale, drawsLater);
}

// Those replaced or removed meanwhile are not drawn.
void GpuObject::drawButtons()
{
    for (const Entry& entry : std::exchange(undrawn_, {})) {
        if (std::ranges::count(buttons_, entry.object, &Entry::object)) {
            entry.object->draw(*entry.child, scaleOf(*entry.child));
        }
    }
}

void GpuObject::addEventToButton(std::string_view name, Callback<> callback)
{
    if (const auto button = getButton(name)) {
        button->addEvent(std::move(callback), DeviceUtil::isAndroid && std::ranges::count(BACK_KEY_NAMES, name));
    }
}

void GpuObject::removeEvents()
{
    for (const Entry& entry : buttons_) {
        entry.object->removeEvent();
    }
}

std::shared_ptr<ButtonObject> GpuObject::getButton(std::string_view name) const
{
    const auto entry = std::ranges::find_if(buttons_, [&](const Entry& each) { return each.child->name() == name; });
    return entry == buttons_.end() ? nullptr : entry->object;
}

void GpuObject::center(int offset)
{
    // Buttons may stick out of the picture, so they leave the container while its size is
    // measured; updateButtonsIndex() puts them back on top.
    for (const Entry& entry : buttons_) {
        container->removeChild(entry.object->button);
    }
    const int x = (StageUtil::STAGE_WIDTH >> 1) - (toInt(container->width()) >> 1);
    // On a stage 800 high, with an offset of 100 and a container 300 high, this gives 100 + 350 -
    // 150 = 300, which leaves 200 free above and below.
    const int y = offset + ((StageUtil::STAGE_HEIGHT - offset) >> 1) - (toInt(container->height()) >> 1);
    container->setPosition(x, y);
    updateButtonsIndex();
}

void GpuObject::updateButtonsIndex()
{
    for (const Entry& entry : buttons_) {
        // A button that has a parent is raised there, even if that is not the container. One whose
        // GPU button does not exist yet is passed over.
        if (const auto& button = entry.object->button; button && button->parent()) {
            button->bringToFront();
        } else if (button) {
            container->addChild(button);
        }
    }
}

void GpuObject::refreshIndex()
{
    container->bringToFront();
}

void GpuObject::updateImage(vec::Container& clip, double imageScale, bool raisesButtons)
{
    if (!clip_) {
        return;
    }
    const bool hadPicture = picture_ != nullptr;
    // This also ends a drawing in parts, whose own call then does not come, so onPictureDrawn() is
    // called directly at the end.
    DestroyUtil::destroy(picture_);
    picture_ = ImageObject::create(clip, imageScale);
    picture_->show(container);
    if (hadPicture && raisesButtons) {
        updateButtonsIndex();
    }
    // A picture that was still being drawn is now whole.
    onPictureDrawn();
}

void GpuObject::updateButtonVisual(const VectorPtr& child)
{
    const auto old = child ? getButton(child->name()) : nullptr;
    if (!old || !old->button) {
        return;
    }
    child->setScale(1);
    const auto fresh = makeButton(*child);
    // The old button may have been moved to another sprite, so the new one follows it there, and
    // takes its position and click callback before the old one is destroyed.
    if (gpu::Sprite* parent = old->button->parent()) {
        parent->addChild(fresh->button);
    }
    fresh->button->setPosition(old->button->position());
    fresh->addEvent(old->clickCallback);

    old->destroy();
    std::ranges::find(buttons_, old, &Entry::object)->object = fresh;
}

void GpuObject::refreshChildren()
{
    if (!clip_) {
        return;
    }
    // getIndex() gives the highest index of the parts, and this turns it into the lowest: four
    // parts at 3 to 6 give 6 - 4 + 1 = 3.
    const int pictureIndex = picture_->getIndex() - picture_->imagesAmount() + 1;
    // New buttons must leave the clip before it is redrawn. They are not raised afterwards, as the
    // picture itself goes back down to its old index.
    takeButtons();
    updateImage(*clip_, scale, false);
    picture_->refreshIndex(pictureIndex);
}

void GpuObject::removeButton(std::string_view name)
{
    if (const auto button = getButton(name)) {
        button->destroy();
        std::erase_if(buttons_, [&](const Entry& entry) { return entry.object == button; });
    }
}

void GpuObject::destroy()
{
    dropCallbacks();
    onDrawn_ = {};
    undrawn_.clear();
    // First, as the picture may still be drawing the clip on another thread.
    DestroyUtil::destroy(picture_);
    // The list is emptied before the loop, so a second destroy() has no entry left and does not
    // touch the null clip_.
    for (const Entry& entry : std::exchange(buttons_, {})) {
        entry.object->destroy();
        clip_->addChild(entry.child);
    }
    container->dispose();
    container->removeChildren();
    clip_ = nullptr;
}

} // namespace ormelin
