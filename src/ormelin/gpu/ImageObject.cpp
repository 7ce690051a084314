/*
 * Keeps a list of GPU images that together show one piece of vector art, and applies each change
 * to all of them. The art is drawn at once as one image, or as four when the GPU refuses its size,
 * or over several frames into one bitmap. In the last case drawing_ holds the work: a frame
 * listener calls drawPart() until the raster is done, or finish() does the rest, and both end in
 * complete(), which puts the real texture into the image already on show. Once destroy() has
 * emptied the list, the loops do nothing and the getters return 0, null or -1.
 */
#include "ormelin/gpu/ImageObject.h"

#include "ormelin/gpu/BitmapDataUtil.h"
#include "ormelin/gpu/ImageUtil.h"
#include "platform/core/Frames.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Texture.h"
#include "platform/vector/Rasterize.h"

#include <cmath>
#include <utility>

namespace ormelin {

// Exists only while a picture is being made in parts; its presence is what isDrawn(), finish() and
// drawPart() go by.
struct ImageObject::Drawing {
    vec::PartwiseRaster raster;
    Callback<> onDrawn;
    int partPixels;
    bool isNew = true;
};

std::shared_ptr<ImageObject> ImageObject::create(vec::DisplayObject& display, double scale)
{
    return std::make_shared<ImageObject>(display, scale);
}

std::shared_ptr<ImageObject> ImageObject::createInParts(vec::DisplayObject& display, double scale, Callback<> onDrawn,
                                                        int partPixels)
{
    return std::make_shared<ImageObject>(display, scale, std::move(onDrawn), partPixels);
}

ImageObject::ImageObject(vec::DisplayObject& display, double scale)
{
    draw(display, scale);
}

ImageObject::ImageObject(vec::DisplayObject& display, double scale, Callback<> onDrawn, int partPixels)
{
    // The size of the raster that getImage() makes.
    const Rect size = BitmapDataUtil::getRectangle(display, 1);
    const int width = toInt(size.width);
    const int height = toInt(size.height);
    // The limit itself still counts as small: with partPixels at 100000, art of 400 by 250 is
    // drawn at once and art of 400 by 251 in parts. The product is taken as a double because two
    // large ints could overflow. Art with a side over the limit goes to draw(), which can cut it.
    if (!Bitmap::drawsPixels() || width < 1 || height < 1 || double(width) * height <= partPixels ||
        std::max(width, height) > gpu::Texture::maxSide()) {
        draw(display, scale);
        return;
    }
    drawing_ = std::make_unique<Drawing>(
        Drawing{vec::PartwiseRaster(display, std::make_shared<Bitmap>(width, height), Matrix::scaling(scale)),
                std::move(onDrawn), partPixels});
    const auto room = std::make_shared<gpu::Texture>(std::make_shared<Bitmap>(1, 1), 1, Point{size.width, size.height});
    room->dispose();
    parts_.push_back(ImageUtil::getImageWithTexture(room));
    // Drawing begins on the next frame: the frame that makes the art has the rest of its window to make.
    Frames::entered().add({this, &ImageObject::drawPart});
}

ImageObject::~ImageObject() = default;

void ImageObject::draw(vec::DisplayObject& display, double scale)
{
    // A refused size throws before anything is added, so cutIntoFour() starts with an empty list.
    // Nothing catches a refusal there, so it would reach the caller.
    try {
        parts_.push_back(ImageUtil::getImage(display, scale));
    } catch (const std::length_error&) {
        cutIntoFour(display, scale);
    }
}

void ImageObject::drawPart()
{
    if (!drawing_) {
        return;
    }
    // Its static art is drawn on another thread meanwhile, once the window that made it has had its frame.
    if (std::exchange(drawing_->isNew, false)) {
        // The first frame only starts the work ahead; the steps begin with the second.
        drawing_->raster.drawAhead();
        return;
    }
    drawing_->raster.step(drawing_->partPixels);
    if (drawing_->raster.isDone()) {
        complete();
    }
}

void ImageObject::finish()
{
    if (drawing_) {
        drawing_->raster.finish();
        complete();
    }
}

void ImageObject::complete()
{
    Frames::entered().remove({this, &ImageObject::drawPart});
    // The image stays and only its texture changes, so the parent, index and position it was given
    // meanwhile are kept.
    parts_.front()->setTexture(gpu::Texture::fromBitmap(drawing_->raster.bitmap()));
    // The callback is moved out because reset() destroys the Drawing that holds it. It runs last:
    // isDrawn() is already true for it, and no member is used after it, so it may let go of this
    // object.
    const Callback<> onDrawn = std::move(drawing_->onDrawn);
    drawing_.reset();
    onDrawn();
}

void ImageObject::cutIntoFour(vec::DisplayObject& display, double scale)
{
    // Rounding up keeps the seams on whole pixels. Art of 1001 by 601 gets parts of 501 by 301,
    // and the display is stretched to 1002 by 602 to fill them.
    partWidth_ = toInt(std::ceil(display.width() / 2));
    partHeight_ = toInt(std::ceil(display.height() / 2));
    display.setSize(2 * partWidth_, 2 * partHeight_);

    for (const int top : {0, partHeight_}) {
        for (const int left : {0, partWidth_}) {
            // The shift comes after the scaling, so it counts in pixels of the raster. For the
            // bottom right part of that example it is (-501, -301), which brings that quarter to
            // the raster's origin.
            const Matrix matrix = Matrix::scaling(scale).then(Matrix::translation(-left, -top));
            const auto texture = gpu::Texture::fromBitmap(vec::rasterize(display, partWidth_, partHeight_, matrix));
            parts_.emplace_back(ImageUtil::getImageWithTexture(texture))->setPosition(left, top);
        }
    }
}

gpu::Sprite* ImageObject::parent() const
{
    return parts_.empty() ? nullptr : parts_[0]->parent();
}

double ImageObject::x() const
{
    return parts_.empty() ? 0 : parts_[0]->x();
}

double ImageObject::y() const
{
    return parts_.empty() ? 0 : parts_[0]->y();
}

double ImageObject::alpha() const
{
    return parts_.empty() ? 0 : parts_[0]->alpha();
}

void ImageObject::setX(double x)
{
    for (int i = 0; i < imagesAmount(); ++i) {
        // Even positions are the left column and odd ones the right: with x at 10 and parts 501
        // wide, the four get 10, 511, 10 and 511. A single image has only position 0, so nothing
        // is added.
        parts_[i]->setX(x + i % 2 * partWidth_);
    }
}

void ImageObject::setY(double y)
{
    for (int i = 0; i < imagesAmount(); ++i) {
        parts_[i]->setY(y + (i < 2 ? 0 : partHeight_));
    }
}

void ImageObject::setAlpha(double alpha)
{
    for (const auto& part : parts_) {
        part->setAlpha(alpha);
    }
}

void ImageObject::setTouchable(bool touchable)
{
    for (const auto& part : parts_) {
        part->setTouchable(touchable);
    }
}

double ImageObject::width() const
{
    return parts_.empty() ? 0 : isCut() ? 2 * partWidth_ : parts_[0]->width();
}

double ImageObject::height() const
{
    return parts_.empty() ? 0 : isCut() ? 2 * partHeight_ : parts_[0]->height();
}

void ImageObject::setWidth(double width)
{
    for (const auto& part : parts_) {
        part->setWidth(isCut() ? std::trunc(width / 2) : width);
    }
}

void ImageObject::setHeight(double height)
{
    for (const auto& part : parts_) {
        part->setHeight(isCut() ? std::trunc(height / 2) : height);
    }
}

void ImageObject::show(const SpritePtr& container)
{
    if (container) {
        for (const auto& part : parts_) {
            container->addChild(part);
        }
    }
}

void ImageObject::hide()
{
    for (const auto& part : parts_) {
        part->removeFromParent();
    }
}

void ImageObject::destroy()
{
    dropCallbacks();
    drawing_.reset();
    // The textures are disposed with the images, so none of them may be shared with an image
    // elsewhere.
    for (const auto& part : std::exchange(parts_, {})) {
        part->dispose();
        part->texture()->dispose();
    }
}

void ImageObject::refreshIndex(int index)
{
    for (const auto& part : parts_) {
        if (gpu::Sprite* container = part->parent()) {
            // All parts go to the same index in turn. They lie side by side as built, so their
            // order among themselves does not show.
            container->setChildIndex(part, index);
        }
    }
}

int ImageObject::getIndex() const
{
    // Stays at -1 when there are no parts or none of them has a parent.
    int highest = -1;
    for (const auto& part : parts_) {
        highest = std::max(highest, part->parent() ? part->parent()->getChildIndex(part) : -1);
    }
    return highest;
}

void ImageObject::addClickEvent(const Callback<>& callback, std::string_view buttonName)
{
    // A new callback replaces the earlier one. The clicks have a scope of their own, so dropping
    // them leaves the frame listener of a drawing in parts in place.
    removeClickEvent();
    for (const auto& part : parts_) {
        part->setButtonName(buttonName);
        part->touched.add({&clicks_, [callback](const gpu::Touch& touch) {
                               if (touch.phase != gpu::TouchPhase::hover) {
                                   callback();
                               }
                           }});
    }
}

void ImageObject::removeClickEvent()
{
    clicks_.dropCallbacks();
    for (const auto& part : parts_) {
        part->setButtonName("");
    }
}

} // namespace ormelin
