/*
 * Builds a tree of display objects from a blueprint and swaps the parts that belong to one frame
 * as the frame changes. The constructor puts in the parts of every frame, the mask and then those
 * of frame 1; parts that are blueprints become clips in turn and build their own children the same
 * way. parts_ runs parallel to the blueprint's parts, so one index serves both, and a part once
 * made is kept there while its frame is hidden.
 */
#include "platform/vector/Clip.h"

#include "platform/vector/ClipLibrary.h"
#include "platform/vector/svg/Blueprint.h"
#include "platform/vector/svg/Leaf.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform::vec {

namespace {

// Shows a leaf. Input on it goes to the clip that it is a part of.
class Artwork : public DisplayObject {
public:
    explicit Artwork(std::shared_ptr<const Leaf> leaf) : leaf_(std::move(leaf)) {}

    Rect localBounds() const override { return leaf_->bounds(); }
    DisplayObject* objectAt(Point point) override { return leaf_->contains(point) ? parent() : nullptr; }
    bool drawsAhead() const override { return !tint() && !outline() && !shadow() && leaf_->canDrawAhead(); }

protected:
    void drawContent(Canvas& canvas) const override { leaf_->draw(canvas); }
    Rect contentBounds() const override { return leaf_->viewBox(); }

private:
    std::shared_ptr<const Leaf> leaf_;
};

Clip::Child instantiate(const std::shared_ptr<const Leaf>& leaf)
{
    return std::make_shared<Artwork>(leaf);
}

Clip::Child instantiate(const std::shared_ptr<const Blueprint>& blueprint)
{
    return std::make_shared<Clip>(blueprint);
}

Clip::Child instantiate(const Blueprint::Text& text)
{
    const auto field = TextField::create(text.width, text.height, text.format);
    field->setOutline(text.outline);
    field->setShadow(text.shadow);
    field->setText(text.text);
    if (text.autoSizes) {
        field->setAutoSize(text.format.align);
    }
    return field;
}

Clip::Child instantiatePart(const Blueprint::Part& part)
{
    auto object = std::visit([](const auto& content) { return instantiate(content); }, part.content);
    object->setName(part.name);
    object->setScaleX(part.scale.x);
    object->setScaleY(part.scale.y);
    object->setRotation(part.rotation);
    // A text that sizes itself has already stepped aside from its anchor.
    const Point step = Matrix::rotation(part.rotation).apply(object->position() * part.scale.x);
    // With an own position of -20, a scale of 0.5 and no rotation, the step is -10: a part at 100
    // ends up at 90.
    object->setPosition(part.position + step);
    object->setAlpha(part.alpha);
    object->setVisible(part.visible);
    return object;
}

} // namespace

std::shared_ptr<Clip> Clip::create(std::string_view name)
{
    return std::make_shared<Clip>(ClipLibrary::find(name));
}

bool Clip::exists(std::string_view name)
{
    return ClipLibrary::has(name);
}

// The slots start out null and addPartsOf() fills them. blueprint_ must stay declared before
// parts_, whose size is read from it.
Clip::Clip(std::shared_ptr<const Blueprint> blueprint)
    : blueprint_(std::move(blueprint)), parts_(blueprint_->parts.size())
{
    addPartsOf(Blueprint::EVERY_FRAME);
    if (blueprint_->mask) {
        setMask(instantiate(blueprint_->mask));
    }
    addPartsOf(frame_);
}

void Clip::gotoAndStop(int frame)
{
    frame = std::clamp(frame, 1, totalFrames());
    // Going to the frame already shown changes nothing, so what code has done to its children
    // stays.
    if (frame != frame_) {
        removePartsOf(frame_);
        frame_ = frame;
        addPartsOf(frame_);
    }
}

void Clip::gotoAndStop(std::string_view label)
{
    const auto found = std::ranges::find(blueprint_->labels, label, &Blueprint::Label::name);
    if (found == blueprint_->labels.end()) {
        throw MissingArt(fmt::format("{} has no frame labelled \"{}\"", blueprint_->path, label));
    }
    gotoAndStop(found->frame);
}

bool Clip::hasLabel(std::string_view label) const
{
    return std::ranges::count(blueprint_->labels, label, &Blueprint::Label::name) > 0;
}

int Clip::totalFrames() const
{
    return blueprint_->totalFrames;
}

std::string Clip::currentLabel() const
{
    // A label counts for its own frame only, not for those after it.
    const auto found = std::ranges::find(blueprint_->labels, frame_, &Blueprint::Label::frame);
    return found == blueprint_->labels.end() ? "" : found->name;
}

std::string Clip::describe() const
{
    return totalFrames() > 1 ? fmt::format("frame {} of {}", frame_, blueprint_->path) : blueprint_->path;
}

void Clip::removePartsOf(int frame)
{
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (blueprint_->parts[i].frame == frame) {
            // The slot keeps the object, so coming back to the frame shows the same one, with
            // whatever state it was given.
            removeChild(parts_[i]);
        }
    }
}

void Clip::addPartsOf(int frame)
{
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (blueprint_->parts[i].frame != frame) {
            continue;
        }
        if (!parts_[i]) {
            parts_[i] = instantiatePart(blueprint_->parts[i]);
        }
        // A part that still has a parent stays where it is, here or in another container that code
        // has moved it to.
        if (!parts_[i]->parent()) {
            addChildAt(parts_[i], indexForPart(i));
        }
    }

    const auto& stated = blueprint_->statedBounds;
    if (!stated.empty()) {
        // The frame's own bounds come first, then those for every frame; with neither, the fixed
        // bounds of the last frame are lifted.
        const auto entry = stated.find(stated.contains(frame) ? frame : Blueprint::EVERY_FRAME);
        setFixedBounds(entry == stated.end() ? std::nullopt : std::optional(entry->second));
    }
}

// Just above the part that comes before it in the file, so that what code has added stays on top.
int Clip::indexForPart(size_t part) const
{
    while (part > 0) {
        // Parts not yet made or not in this clip are passed over. With part 0 at index 0, part 1
        // hidden and a child added by code at 1, part 2 goes in at 1 and the added child moves up
        // to 2.
        if (const Child& below = parts_[--part]; below && below->parent() == this) {
            return getChildIndex(below) + 1;
        }
    }
    return 0;
}

} // namespace platform::vec
